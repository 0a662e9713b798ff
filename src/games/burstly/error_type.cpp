/*
 * Gives error types a readable text, for strings and for streams.
 */
#include "src/games/burstly/error_type.h"

namespace ZeltorKorvo::Burstly {

std::string ToString(ErrorType type) {
    switch (type) {
        case ErrorType::Authentication: return "Authentication";
        case ErrorType::GameList: return "GameList";
        case ErrorType::Resource: return "Resource";
        case ErrorType::ResourceList: return "ResourceList";
    }
    // Reached only by values outside the enum: 7 cast to ErrorType gives "ErrorType(7)".
    return "ErrorType(" + std::to_string(static_cast<int>(type)) + ")";
}

void PrintTo(ErrorType type, std::ostream* os) { *os << ToString(type); }

}  // namespace ZeltorKorvo::Burstly
