#pragma once
// The player's board check under the name the tile's landing includes.
#include "scoring/boardcheck.h"
