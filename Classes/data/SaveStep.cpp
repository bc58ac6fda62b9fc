/*
 * Gathers statements for save.db in file-wide variables while a depth counter is above zero, and
 * runs them when the outermost step closes. Closing numbers the step, stores statements and
 * settings document in one transaction, then flushes the settings. A failed transaction goes to
 * fail(), which either restores the opening settings or runs the statements singly. At launch
 * completeUnfinished() compares the stored step number with the one in the settings to find a
 * flush that never happened.
 */
#include "Classes/data/SaveStep.h"

#include <cstdio>
#include <utility>

#include "Classes/data/DBHelper.h"
#include "engine/base/Log.h"
#include "engine/base/UserDefault.h"

namespace {

// Shared by all steps without a lock, so steps must open and close on one thread.
int g_depth = 0;
std::vector<std::string> g_statements;
std::string g_settingsBefore;
std::function<void()> g_onGivenUp;

engine::UserDefault* settings()
{
    return engine::UserDefault::getInstance();
}

// A blob literal: the document enters the statement as hexadecimal digits only, so no text it
// holds can change what the statement does.
std::string hexLiteral(const std::string& text)
{
    std::string literal = "X'";
    char digits[3];
    for (const unsigned char c : text) {
        // Two digits per byte, zero-padded: "A" and a newline give X'410a'. The unsigned char
        // keeps bytes above 127 from widening to negative numbers and overrunning the two digits.
        std::snprintf(digits, sizeof digits, "%02x", c);
        literal += digits;
    }
    return literal + "'";
}

} // namespace

// The depth is read here before the body raises it, so only a step opened at depth 0 is outermost.
SaveStep::SaveStep(OnFailure onFailure) : m_bOutermost(g_depth == 0), m_eOnFailure(onFailure)
{
    ++g_depth;
    if (m_bOutermost) {
        g_statements.clear();
        g_settingsBefore = settings()->document();
        settings()->holdFlushes(true);
    }
}

SaveStep::~SaveStep()
{
    if (!m_bClosed) {
        close();
    }
}

bool SaveStep::isOpen()
{
    return g_depth > 0;
}

void SaveStep::setOnGivenUp(std::function<void()> reread)
{
    g_onGivenUp = std::move(reread);
}

std::string SaveStep::tableCreation()
{
    return std::string("create table if not exists ") + kTable +
           " (id integer primary key, step integer not null, settings blob not null)";
}

std::string SaveStep::intentRow(int step, const std::string& document)
{
    return std::string("insert or replace into ") + kTable + " (id, step, settings) values (1, " + std::to_string(step) +
           ", " + hexLiteral(document) + ")";
}

bool SaveStep::write(const std::vector<std::string>& statements)
{
    // Here true means gathered only; a later failure shows up in the outermost close().
    if (isOpen()) {
        g_statements.insert(g_statements.end(), statements.begin(), statements.end());
        return true;
    }
    DBHelper::OpenSaveDB();
    const int code = DBHelper::excuteTransaction(statements);
    DBHelper::CloseDB();
    return code == 0;
}

bool SaveStep::close()
{
    m_bClosed = true;
    // Each call lowers the depth, so a step is closed once; the destructor skips one already
    // closed.
    --g_depth;
    if (!m_bOutermost) {
        return true;
    }
    std::vector<std::string> statements = std::move(g_statements);
    g_statements.clear();
    engine::UserDefault* store = settings();
    if (statements.empty()) {
        store->holdFlushes(false);
        store->flush();
        return true;
    }
    const int step = store->getIntegerForKey(kStepKey, 0) + 1;
    // Set before document() is taken, so the intent carries its own number. With 7 stored, the
    // intent holds 8 both in its row and in its document; once completed, 8 <= 8 stops the next
    // launch from repeating it.
    store->setIntegerForKey(kStepKey, step);
    statements.push_back(intentRow(step, store->document()));
    DBHelper::OpenSaveDB();
    if (!DBHelper::tableIsExist(kTable)) {
        // Made before the step's transaction: an empty table is harmless if a kill comes next.
        DBHelper::excute(tableCreation());
    }
    const int code = DBHelper::excuteTransaction(statements);
    DBHelper::CloseDB();
    // Released before fail() too, whose own flush would otherwise be held.
    store->holdFlushes(false);
    if (code != 0) {
        // The intent is dropped: stored beside a number set back to step - 1, it would look
        // unfinished at the next launch and overwrite newer settings.
        statements.pop_back();
        return fail(step, code, statements);
    }
    store->flush();
    return true;
}

bool SaveStep::fail(int step, int code, const std::vector<std::string>& statements)
{
    engine::UserDefault* store = settings();
    if (m_eOnFailure == OnFailure::UNDO) {
        engine::log("SaveStep: step %d was not stored in save.db (code %d); it is given up and the player's "
                    "coins, diamonds, experience and date stay as they were", step, code);
        store->readDocument(g_settingsBefore);
        if (g_onGivenUp) {
            g_onGivenUp();
        }
        return false;
    }
    engine::log("SaveStep: step %d could not be stored whole in save.db (code %d); what can be stored is, one "
                "statement at a time, and the game goes on", step, code);
    DBHelper::OpenSaveDB();
    for (const std::string& statement : statements) {
        DBHelper::excute(statement);
    }
    DBHelper::CloseDB();
    store->setIntegerForKey(kStepKey, step - 1);
    store->flush();
    return false;
}

bool SaveStep::completeUnfinished()
{
    DBHelper::OpenSaveDB();
    if (!DBHelper::tableIsExist(kTable)) {
        DBHelper::CloseDB();
        return false;  // no step was ever stored in this file; the first one makes the table
    }
    RowMap intent = DBHelper::GetSingleTable(std::string("select step, settings from ") + kTable + " where id = 1");
    DBHelper::CloseDB();
    if (intent.empty()) {
        return false;
    }
    const int step = DBHelper::toInt(intent, "step");
    engine::UserDefault* store = settings();
    const int stored = store->getIntegerForKey(kStepKey, 0);
    if (step <= stored) {
        return false;
    }
    if (!store->readDocument(intent["settings"])) {
        engine::log("SaveStep: the settings kept with step %d in save.db do not read as settings; the step is left "
                    "unfinished and the settings file as it is", step);
        return false;
    }
    const bool written = store->flush();
    engine::log("SaveStep: step %d was stopped before the settings held it; its coins, diamonds, experience and date "
                "were written again from save.db%s", step, written ? "" : ", but the settings file could not be written");
    // After a failed flush the row remains and the file keeps its older number, so the next launch
    // tries again.
    return written;
}
