#include "src/games/peekaroo/word_row.h"
