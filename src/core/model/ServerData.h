// Typed access to the server's objects. Every function takes an empty handle too, so reads can be chained.
#pragma once

#include <string>
#include <string_view>

#include "platform/link/NetObject.h"

namespace velk::GameTools {

bool ContainsKey(const NetObjectPtr& object, std::string_view key);
inline bool GetSfsContain(const NetObjectPtr& object, std::string_view key) { return ContainsKey(object, key); }
// True for a missing key too.
bool IsNull(const NetObjectPtr& object, std::string_view key);

// For keys that must be there: a missing key or another type is reported as a fault and reads as 0, false or "".
int GetSfsInt(const NetObjectPtr& object, std::string_view key);
int GetSfsLong(const NetObjectPtr& object, std::string_view key);  // its low 32 bits
bool GetSfsBool(const NetObjectPtr& object, std::string_view key);
std::string GetSfsString(const NetObjectPtr& object, std::string_view key);

// What is not there gives an empty handle or an empty list, without a word.
NetObjectPtr GetSfsObject(const NetObjectPtr& object, std::string_view key);
NetObjectPtr GetSfsObject(const NetArrayPtr& array, int index);
NetArrayPtr GetSfsArray(const NetObjectPtr& object, std::string_view key);
IntArray GetSfsIntArray(const NetObjectPtr& object, std::string_view key);
StringArray GetSfsStringArray(const NetObjectPtr& object, std::string_view key);
int GetSfsArraySize(const NetArrayPtr& array);

// The elements of the array under the key, to loop over.
std::vector<NetObjectPtr> GetSfsObjects(const NetObjectPtr& object, std::string_view key);

void PutSfsInt(const NetObjectPtr& object, std::string_view key, int value);
void PutSfsBool(const NetObjectPtr& object, std::string_view key, bool value);
void PutSfsString(const NetObjectPtr& object, std::string_view key, std::string_view text);
void PutSfsObject(const NetObjectPtr& object, std::string_view key, NetObjectPtr child);
void PutSfsArray(const NetObjectPtr& object, std::string_view key, NetArrayPtr array);
void PutSfsObject(const NetArrayPtr& array, NetObjectPtr child);

}  // namespace velk::GameTools
