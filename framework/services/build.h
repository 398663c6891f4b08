#pragma once

#include <optional>
#include <string>

#include "framework/core/static_class.h"
#include "framework/helpers/record.h"

namespace Velora {

// The record that the build system writes about this build.
class Build : public StaticClass<Build> {
 public:
  struct Info {
    int id = 0;
    int number = 0;
    std::string version;
    std::string commit;
    std::string branch;
    VELORA_FIELDS(id, number, version, commit, branch)
  };

  static constexpr const char* infoFilePath = "Settings/build";

  // Fails when the resource is missing or empty.
  static const Info& GetInfo();

 private:
  friend StaticClass;
  static void StaticInit();

  VELORA_STATIC_FIELD(info, std::optional<Info>)
};

}  // namespace Velora
