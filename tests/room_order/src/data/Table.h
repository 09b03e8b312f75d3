#pragma once

// Data that draws: SDL is the backends' business.
#include <SDL.h>
#include <string>
