#include "content/content.h"

namespace Velora::Content {

void BuildMainScene(engine::GameObject&) {}

}  // namespace Velora::Content
