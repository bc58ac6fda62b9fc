#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace pugi {
class xml_document;
}

namespace engine {

// The settings store: bools and ints by key, kept in an XML file in the writable folder.
// Values change in memory at once and reach the file on `flush`, which writes a temporary file
// and renames it over the old one. A file that cannot be parsed reads as defaults and is moved
// aside (to "<file>.damaged-<date>") with a log line, never silently overwritten; so is a file
// that is a link leading out of its folder, which is never read or written through.
class UserDefault {
public:
    static UserDefault* getInstance();

    bool getBoolForKey(const std::string& key, bool defaultValue = false);
    int getIntegerForKey(const std::string& key, int defaultValue = 0);
    void setBoolForKey(const std::string& key, bool value);
    void setIntegerForKey(const std::string& key, int value);
    bool flush();
    // Whether the last flush failed: the file is behind the values in memory.
    bool hasUnwrittenValues() const { return m_unwritten; }

    // While held, flush() only notes that a flush is owed: a step of play that changes several
    // values (and the progress file) reaches the settings file in one write, when it lets go.
    void holdFlushes(bool held) { m_flushesHeld = held; }
    // The document flush() writes, and the values read back from one: what a stored step keeps of
    // the settings, to write them again after a kill. readDocument changes nothing when the text
    // does not read as settings.
    std::string document();
    // The same document with only the keys `keep` takes.
    std::string document(const std::function<bool(const std::string&)>& keep);
    bool readDocument(const std::string& text);
    // The same, but the keys `kept` takes keep the values they have now (present or absent).
    bool readDocumentKeeping(const std::string& text, const std::function<bool(const std::string&)>& kept);
    // Lets `count` more flushes write; every one after writes nothing and fails, as in a process
    // killed before that write (tests cut a step at each of its flushes with it). A negative count
    // lets every flush write again.
    void refuseFlushesAfter(int count) { m_flushesLeft = count; }

    // The file in use; by default "settings.xml" in the writable folder at the time of first use.
    std::string getFilePath();
    // Uses another file from now on and reads it afresh (tests and --data-dir use this).
    void setFilePath(const std::string& path);

    static constexpr const char* kFileName = "settings.xml";

    // Whether a key can be stored: non-empty UTF-8 text of characters XML can hold. Other keys
    // are refused with a log line, so the file written is always well-formed XML.
    static bool isStorableKey(std::string_view key);

private:
    UserDefault() = default;
    void ensureLoaded();
    void load();
    void moveDamagedFileAside(const std::string& reason);
    static bool acceptsKey(const std::string& key);
    static int readNumber(const std::string& path, const char* key, const char* text);

    enum class Kind { Bool, Int };
    struct Value {
        Kind kind;
        int number;
    };

    // The values of a parsed document; false with `reason` set when it is no settings document.
    static bool readValues(const pugi::xml_document& document, const std::string& path,
                           std::map<std::string, Value>& values, std::string& reason);

    std::string m_filePath;
    bool m_loaded = false;
    bool m_unwritten = false;
    std::map<std::string, Value> m_values;
    bool m_flushesHeld = false;
    int m_flushesLeft = -1;
};

} // namespace engine
