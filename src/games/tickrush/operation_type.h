#pragma once

#include <string>

namespace ZeltorKorvo::Tickrush {

// One arithmetic operation of a round. The five instances below are the only ones;
// operations are compared by identity, never by their text.
class OperationType {
public:
    static const OperationType ADDITION;
    static const OperationType SUBTRACTION;
    static const OperationType MULTIPLICATION;
    static const OperationType DIVISION;
    static const OperationType DEFAULT;

    const std::string Value;

    OperationType(const OperationType&) = delete;
    OperationType& operator=(const OperationType&) = delete;
    operator const std::string&() const { return Value; }

private:
    explicit OperationType(std::string value) : Value(std::move(value)) {}
};

}  // namespace ZeltorKorvo::Tickrush
