#include "content/content.h"

#include "content/project.h"
#include "content/templates/bikes.h"
#include "content/templates/bots.h"
#include "content/templates/chunks.h"
#include "content/templates/cloakroom_art.h"
#include "content/templates/crowns.h"
#include "content/templates/daily_reward_scene.h"
#include "content/templates/flow.h"
#include "content/templates/lightening.h"
#include "content/templates/lighting.h"
#include "content/templates/rider.h"
#include "content/templates/rider_model.h"
#include "content/templates/showcase.h"
#include "content/track/track_art.h"
#include "content/track/track_objects.h"

namespace Velora::Content {

void Register() {
  DefineProject();
  RegisterLightening();
  RegisterRiders();
  RegisterCrowns();
  RegisterBots();
  RegisterChunks();
  RegisterTrackArt();
  RegisterTrackObjects();
  RegisterFlow();
  RegisterBikes();
  RegisterRiderModel();
  RegisterShowcase();
  RegisterLighting();
  RegisterDailyRewardScene();
  RegisterCloakroomTextures();
  RegisterHelmetMeshes();
}

}  // namespace Velora::Content
