#include "content/content.h"

#include "content/project.h"
#include "content/templates/lightening.h"

namespace Velora::Content {

void Register() {
  DefineProject();
  RegisterLightening();
}

}  // namespace Velora::Content
