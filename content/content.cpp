/*
 * Runs the set-up of the content as one flat list of calls, beginning with the project's layers
 * and collisions and going on to the registration functions. It keeps no state of its own and
 * passes nothing from one call to the next.
 */
#include "content/content.h"

#include "content/project.h"
#include "content/templates/audio_entities.h"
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
#include "content/templates/screens_overlays.h"
#include "content/templates/showcase.h"
#include "content/templates/ui_art.h"
#include "content/templates/ui_collection.h"
#include "content/templates/ui_daily.h"
#include "content/templates/ui_hud.h"
#include "content/templates/ui_menu.h"
#include "content/templates/ui_panels.h"
#include "content/templates/ui_popups.h"
#include "content/templates/ui_results.h"
#include "content/templates/ui_store.h"
#include "content/templates/ui_widgets.h"
#include "content/track/track_art.h"
#include "content/track/track_objects.h"

namespace Velora::Content {

// There is no error handling here: an exception from one call leaves the later ones undone.
void Register() {
  // Goes first, so that the layer names and collision pairs are in place before any registration
  // function runs.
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
  // Hands over functions that build the mixer and its groups, not the finished objects; the group
  // paths lead to the same mixer as the mixer's own path.
  RegisterAudioEntities();
  UiArt::RegisterUiArt();
  RegisterUiWidgets();
  RegisterUiPanels();
  RegisterUiDaily();
  RegisterUiStore();
  RegisterScreensOverlays();
  RegisterUiResults();
  RegisterUiMenu();
  RegisterUiCollection();
  RegisterUiHud();
  RegisterUiPopups();
}

}  // namespace Velora::Content
