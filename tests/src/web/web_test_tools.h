#pragma once

// Small tools of the web tests that need no player: running a program on some input, a
// closed loopback address, and whether python3 is there to check what was sent.

#include <optional>
#include <string>
#include <vector>

namespace webtest {

// The output of a program run from an argv vector with `input` on its standard input;
// nullopt when it cannot be started or fails.
std::optional<std::string> RunProgram(const std::vector<std::string>& argv, const std::string& input);

// A closed loopback port: connections to it are refused.
std::string ClosedAddress();

// Whether an executable python3 is on the search path (looked up, not started: starting the
// interpreter takes a good part of a second on a busy machine).
bool HavePython();

}  // namespace webtest
