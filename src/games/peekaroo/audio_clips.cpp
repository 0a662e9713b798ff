#include "src/games/peekaroo/audio_clips.h"
