#pragma once

// The stored settings: one integer, float or text per key.
//
// Reads and writes go to memory. Only `Flush` reaches storage, and it also happens when the application pauses or
// quits. A value of another type than the one asked for reads as the fallback, and so does a float that is not finite.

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

/// Writes all changes in one durable transaction; it costs nothing when there are none. A failure is logged and gives
/// false, and the next flush tries again.
bool Flush();
/// The same transaction, without keeping the frame waiting for the disk. The next flush of either kind waits for it,
/// and logs and makes up for its failure.
void BeginFlush();
/// From the second failed flush in a row to the next one that succeeds, which takes all that waited. A flush in the
/// background counts when the next flush finds out how it ended.
bool KeepsFailing();

} // namespace engine::Prefs
