#include "EnginePatch.h"
