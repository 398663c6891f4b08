/*
 * Loads the accounts once, at the first call, into a function-local static; a missing resource
 * gives the defaults of Accounts.
 */
#include "framework/services/accounts.h"

#include "framework/helpers/yaml.h"

namespace Velora {

const Accounts& Accounts::Get() {
  static const Accounts accounts = engine::Resources::Load<engine::TextAsset>(filePath)
                                       ? Yaml::DeserializeFile<Accounts>(filePath)
                                       : Accounts{};
  return accounts;
}

}  // namespace Velora
