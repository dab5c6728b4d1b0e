#pragma once
#include <QString>
#include <exception>

// The boxes that tell why a start does not open the household, and what gets it open.
namespace kv {

namespace files {
class HouseholdLock;
enum class TooLongFor;
}  // namespace files
struct HouseholdRefusal;

// Another running program keeps the household; `cameForward`: its window was brought forward.
void ShowHouseholdInUse(bool cameForward);
// The household kept closed: it is named once, then `why` with the step that gets it open.
void ShowHouseholdNotOpened(const QString& why);
// The household folder's path is too long for the database engine to keep what `tooLong` names there:
// nothing there is laid out or replaced.
void ShowFolderPathTooLong(files::TooLongFor tooLong);
// Another account may have put its own files in the household, or this account may not write it (`refused` says
// which, and what). Nothing there is made or changed. The box gives a command that closes or opens it only where
// this account owns what the command changes and it is no folder shared by design (the sticky bit); else it says to
// keep the household in a folder of the person's own.
void ShowHouseholdRefused(const HouseholdRefusal& refused);
// The household's layout could not make one of its files or folders, for the reason `e` gives.
void ShowNotLaidOut(const std::exception& e);
// A change of the household's files was left unfinished and no lock can be made to settle it: what
// stands at the lock's name (each obstacle in its own words), and what the person can do about it.
void ShowLockObstacle(const files::HouseholdLock& lock);
// A restore or fresh start that settling could neither complete nor undo just now, for the reason the
// error box before it gave.
void ShowHalfChanged(const std::exception& e);
// A record of an unfinished change that could be neither followed nor set aside just now.
void ShowRecordNotSettled(const QString& record);

}  // namespace kv
