#include "content/content.h"

namespace Velora::Content {

void Register() {}

}  // namespace Velora::Content
