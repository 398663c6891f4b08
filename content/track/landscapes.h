#pragma once

#include "content/track/scenery.h"

namespace Velora::Content::Scenery {

// The look of one location.
struct Landscape {
  const char* name;  // its folder under "Meshes/Track/"
  Mesh (*road)();    // with the ground out to the horizon
  void (*decorate)(Site&);
  void (*lights)(Site&) = nullptr;  // what glows along the road of a dark location
};

Landscape NewYork();
Landscape Beach();
Landscape Bridge();
Landscape Forest();
Landscape WildWest();
Landscape Egypt();
Landscape Moon();
Landscape Cave();

// Models that several locations use.
Mesh Palm();
// A level track along the whole chunk.
Mesh Rails(float x);

}  // namespace Velora::Content::Scenery
