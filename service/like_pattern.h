#pragma once

#include <string>

namespace zeltor::service {

// A LIKE pattern that matches text containing needle literally (used with ESCAPE '\').
std::string ContainsPattern(const std::string& needle);

}  // namespace zeltor::service
