#pragma once

// The stored settings: one integer, float or text per key.
//
// Reads and writes go to memory. Only `Flush` reaches storage, and it also happens when the application pauses or
// quits. A value of another type than the one asked for reads as the fallback, and so does a float that is not finite.

#include "engine/core/Action.h"

#include <string>
#include <string_view>

namespace engine::Prefs {

bool Has(std::string_view key);
void Delete(std::string_view key);

int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});
/// The text without a copy, valid until the key is next written; empty when there is none.
std::string_view ViewString(std::string_view key);

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string value);

/// Writes all changes in one durable transaction, and gives whether all are written. A failure is logged and gives
/// false, and the next flush tries again. The flushes of a frame wait no more than a moment in all for another program
/// that holds the save, and then leave the changes to a flush in the background; so do those before the first frame.
/// With no changes it waits for nothing, but at the quit, and gives false while a flush in the background goes on.
bool Flush();
/// The same transaction, without keeping the frame waiting for the disk, nor for another program that holds the save
/// for a while. The next frame or flush takes in how it ended, and the next flush makes up for its failure. A flush
/// that comes while it is still under way follows it.
void BeginFlush();
/// Once flushes have failed for some seconds, until one succeeds, which takes all that waited. A flush in the
/// background counts when it has been taken in.
bool KeepsFailing();
/// Whether the last flush that failed found the save held by another program, rather than the disk or the file to
/// blame.
bool FailsForHold();
/// Once a frame, at its beginning: takes in how a flush in the background ended, as soon as it has, and begins the one
/// that waited for it, if any did.
void FollowUp();
/// Whether frames run. Once they stop, at the quit, the flushes wait for another program's hold, and for a flush in the
/// background under way, no longer in all than `PrefsStore::QuitWait`; what they cannot write is lost. Meanwhile they
/// call `whileHeld` about once a frame's time for as long as the save is held, so that the player can be told.
void SetFramesRunning(bool running, Action whileHeld = {});

} // namespace engine::Prefs
