// When two players' names are one: when they show alike.
#pragma once

#include <string>
#include <string_view>

namespace velk::server {

// The same for names that show alike: what draws nothing is left out, the blanks at the ends too, a run of them inside
// counts as one space, and each character stands for all that look like it. Empty for a name that shows
// nothing. Text that is not UTF-8 has the replacement character for each bad byte.
std::string keyOfName(std::string_view name);

}  // namespace velk::server
