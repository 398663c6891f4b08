#pragma once

namespace Velora::Application::Managers {

// The helmet of one cloakroom cell. The indexes point into the cloakroom settings.
struct HelmetData {
  enum class HelmetType { Default = 0, Special = 1 };  // assembled from parts, or one whole piece

  HelmetType helmetType = HelmetType::Default;
  int cellIndex = 0;
  int helmetBodyIndex = 0;  // for a special helmet: into `specialHelmets`
  int helmetJawIndex = 0;
  int helmetVisorIndex = 0;
  int helmetTextureIndex = 0;
};

}  // namespace Velora::Application::Managers
