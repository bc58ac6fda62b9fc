/*
 * Logs the file's name first, so the reason is on record before the Director is told to end.
 */
#include "Classes/shell/DamagedInstall.h"

#include "engine/2d/Director.h"
#include "engine/base/Log.h"

void DamagedInstall::stop(const std::string& file)
{
    engine::log("zorvanel: the shipped file \"%s\" is missing or damaged; the game's files are not whole, please "
                "reinstall the game",
                file.c_str());
    engine::Director::getInstance()->end(kExitCode);
}
