/*
 * Defines the operations as single objects whose addresses identify them, as in Laser's choice of
 * sprite or OperatorButton's lookup.
 */
#include "src/games/tickrush/operation_type.h"

namespace ZeltorKorvo::Tickrush {

const OperationType OperationType::ADDITION("addition");
const OperationType OperationType::SUBTRACTION("subtraction");
const OperationType OperationType::MULTIPLICATION("multiplication");
const OperationType OperationType::DIVISION("division");
const OperationType OperationType::DEFAULT("default");

}  // namespace ZeltorKorvo::Tickrush
