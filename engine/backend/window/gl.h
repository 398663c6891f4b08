#pragma once

// The system's OpenGL library exports every core function, so no loader is needed.
#define GL_GLEXT_PROTOTYPES
#include <GL/glcorearb.h>
