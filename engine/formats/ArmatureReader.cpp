/*
 * Turns the JSON of an armature export into plain data from the top down: readExport reads each
 * armature, readArmature reads its bones and then its movements, and these read their tracks,
 * keyframes and events. Bone names become indexes by a search of the armature built so far, so
 * bones have to be complete before the first movement is read. Checks run while the data is being
 * built, and a failed one gives up the whole export.
 */
#include "engine/formats/ArmatureReader.h"

#include "engine/formats/FormatError.h"
#include "engine/formats/FormatFiles.h"
#include "engine/formats/JsonView.h"

#include <algorithm>
#include <set>

namespace engine {

namespace {

// Names must be unique within their list; `what` names the list in the message.
class UniqueNames {
public:
    explicit UniqueNames(const char* what) : m_what(what) {}

    // `json` is the element that carries the name, so the message points at the second holder of a
    // name, not the first.
    void add(const JsonView& json, const std::string& name)
    {
        if (!m_names.insert(name).second) {
            json.failAt("name", std::string("duplicate ") + m_what + " \"" + name + "\"");
        }
    }

private:
    // Held as a bare pointer, not copied; the string literals passed in this file outlive the
    // object.
    const char* m_what;
    std::set<std::string> m_names;
};

// The fallback passes the easing down a level: with 1 on the movement, a keyframe without its own
// gets SineIn, while one that says -1 still gets None.
TweenEasing readEasing(const JsonView& json, TweenEasing fallback)
{
    if (!json.has("tweenEasing")) {
        return fallback;
    }
    // The range check comes before the cast, and the enumerators run from -1 to 6 without gaps, so
    // the result is a named easing.
    return static_cast<TweenEasing>(json.integerIn("tweenEasing", static_cast<int>(TweenEasing::None),
                                                   static_cast<int>(TweenEasing::QuadInOut)));
}

int requiredBone(const JsonView& json, const char* key, const ArmatureData& armature)
{
    const std::string name = json.string(key);
    const int index = armature.boneIndex(name);
    // This relies on failAt not returning: readTrack uses the result to index `bones` without
    // another check.
    if (index < 0) {
        json.failAt(key, "no bone \"" + name + "\" in armature \"" + armature.name + "\"");
    }
    return index;
}

ArmatureDisplay readDisplay(const JsonView& json)
{
    ArmatureDisplay display;
    display.frame = json.string("frame", "");
    display.file = json.path("file", "");
    // The two tests are equal when both names are missing and also when both are given, so one
    // comparison rejects both cases.
    if (display.frame.empty() == display.file.empty()) {
        json.fail("a display names exactly one of \"frame\" and \"file\"");
    }
    display.anchor = json.vec2("anchor", {0.5f, 0.5f});
    display.offset = json.vec2("offset", {});
    return display;
}

ArmatureBone readBone(const JsonView& json, const ArmatureData& armature)
{
    ArmatureBone bone;
    bone.name = json.string("name");
    // The bone joins the armature only after this function returns, so it cannot name itself. A
    // parent's index is thus lower than its child's, and the parent links cannot form a cycle.
    if (json.has("parent")) {
        bone.parent = requiredBone(json, "parent", armature);  // only earlier bones are known yet
    }
    bone.x = json.number("x", 0.0f);
    bone.y = json.number("y", 0.0f);
    bone.rotation = json.number("rotation", 0.0f);
    bone.scaleX = json.number("scaleX", 1.0f);
    bone.scaleY = json.number("scaleY", 1.0f);
    bone.z = json.integer("z", 0);
    for (const JsonView& display : json.elements("displays")) {
        bone.displays.push_back(readDisplay(display));
    }
    return bone;
}

// `bone` supplies the limit for the display index: three displays allow -1 to 2. With none, the
// limit is held at 0, since a size minus one of -1 would shut out the default. `easing` is the
// movement's, used when the keyframe has none.
ArmatureKeyframe readKeyframe(const JsonView& json, const ArmatureBone& bone, int duration, TweenEasing easing)
{
    ArmatureKeyframe key;
    key.frame = json.integerIn("frame", 0, duration);
    key.x = json.number("x", 0.0f);
    key.y = json.number("y", 0.0f);
    key.rotation = json.number("rotation", 0.0f);
    key.scaleX = json.number("scaleX", 1.0f);
    key.scaleY = json.number("scaleY", 1.0f);
    key.opacity = json.integerIn("opacity", 255, 0, 255);
    // On a bone without displays, 0 (the default) draws nothing as -1 does.
    key.display = json.integerIn("display", 0, -1, std::max(0, static_cast<int>(bone.displays.size()) - 1));
    key.easing = readEasing(json, easing);
    return key;
}

ArmatureBoneTrack readTrack(const JsonView& json, const ArmatureData& armature, int duration, TweenEasing easing)
{
    ArmatureBoneTrack track;
    track.bone = requiredBone(json, "name", armature);
    for (const JsonView& frame : json.elements("frames")) {
        ArmatureKeyframe key = readKeyframe(frame, armature.bones[static_cast<std::size_t>(track.bone)], duration, easing);
        // The first keyframe is tested against 0 and the later ones against their predecessor, so
        // frames 0, 5, 5 fail at the third.
        if (track.frames.empty() ? key.frame != 0 : key.frame <= track.frames.back().frame) {
            frame.failAt("frame", "keyframes start at frame 0 and strictly increase");
        }
        track.frames.push_back(key);
    }
    if (track.frames.empty()) {
        json.fail("a track has at least one keyframe");
    }
    return track;
}

ArmatureMovement readMovement(const JsonView& json, const ArmatureData& armature)
{
    ArmatureMovement movement;
    movement.name = json.string("name");
    movement.duration = json.integerIn("duration", 1, 1000000);
    movement.loop = json.boolean("loop", false);
    movement.speed = json.number("speed", 1.0f);
    // Written as a negation so that a speed that is not a number fails too; `speed <= 0` would let
    // it through.
    if (!(movement.speed > 0.0f)) {
        json.failAt("speed", "must be above 0");
    }
    const TweenEasing easing = readEasing(json, TweenEasing::Linear);
    std::set<int> keyedBones;
    for (const JsonView& track : json.elements("bones")) {
        movement.tracks.push_back(readTrack(track, armature, movement.duration, easing));
        // trackOf returns the first match, so a second track for the same bone would never be
        // found.
        if (!keyedBones.insert(movement.tracks.back().bone).second) {
            track.failAt("name", "a bone has one track per movement");
        }
    }
    for (const JsonView& event : json.elements("events")) {
        // An event's bone has to exist in the armature but needs no track in this movement. Its
        // frame may equal the duration, as a keyframe's may.
        movement.events.push_back({event.string("name"), requiredBone(event, "bone", armature),
                                   event.integerIn("frame", 0, movement.duration)});
    }
    return movement;
}

ArmatureData readArmature(const JsonView& json)
{
    ArmatureData armature;
    armature.name = json.string("name");
    UniqueNames boneNames("bone");
    for (const JsonView& bone : json.elements("bones")) {
        ArmatureBone read = readBone(bone, armature);
        // The name is checked before the move on the next line, which may leave `read.name` empty.
        boneNames.add(bone, read.name);
        armature.bones.push_back(std::move(read));
    }
    if (armature.bones.empty()) {
        json.fail("an armature has at least one bone");
    }
    UniqueNames movementNames("movement");
    for (const JsonView& movement : json.elements("movements")) {
        armature.movements.push_back(readMovement(movement, armature));
        movementNames.add(movement, armature.movements.back().name);
    }
    return armature;
}

ArmatureFileData readExport(const JsonView& top)
{
    if (top.integer("version") != 1) {
        top.failAt("version", "unsupported version " + std::to_string(top.integer("version")));
    }
    ArmatureFileData data;
    // Default, lowest and highest are all 60, so the key may be left out but no other rate is
    // accepted.
    data.frameRate = top.integerIn("frameRate", 60, 60, 60);
    data.sheets = top.paths("sheets");
    UniqueNames armatureNames("armature");
    for (const JsonView& armature : top.elements("armatures")) {
        data.armatures.push_back(readArmature(armature));
        armatureNames.add(armature, data.armatures.back().name);
    }
    // Because of this check, empty() on the result tells a failed load from a good one.
    if (data.armatures.empty()) {
        top.fail("an export has at least one armature in \"armatures\"");
    }
    return data;
}

} // namespace

ArmatureFileData ArmatureReader::readFile(const std::string& path)
{
    // A file that cannot be read has already been logged by FormatFiles::read, so it just becomes
    // an empty result here.
    const std::optional<std::string> text = FormatFiles::read(path, "armature export");
    return text ? parse(*text, path) : ArmatureFileData();
}

ArmatureFileData ArmatureReader::parse(std::string_view text, const std::string& sourceName)
{
    return JsonView::parseDocument<ArmatureFileData>(text, sourceName, "armature export", readExport);
}

} // namespace engine
