#include "content/content.h"

#include "content/project.h"
#include "content/templates/cloakroom_art.h"
#include "content/templates/lightening.h"

namespace Velora::Content {

void Register() {
  DefineProject();
  RegisterLightening();
  RegisterCloakroomTextures();
  RegisterHelmetMeshes();
}

}  // namespace Velora::Content
