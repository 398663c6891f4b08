#pragma once

#include "framework/helpers/yaml.h"
#include "framework/settings/settings.h"
#include "integrations/api/api.h"

namespace Velora::Packages::Api {

// One of the application's records on the backend. T names it in `method`; Get answers T's `Data` record, or
// the reply text when T has none.
template <class T>
struct RemoteSettings {
  static constexpr const char* service = "versions";

  static auto Get() {
    const Api::Reply reply = Api::Get(service, T::method, {{"bundle", {Api::package()}}});
    if constexpr (requires { typename T::Data; }) {
      return Api::Read(reply, &Yaml::Deserialize<typename T::Data>);
    } else {
      return reply;
    }
  }
};

namespace Settings {

struct Settings : RemoteSettings<Settings> {
  static constexpr const char* method = "base";
  using Data = Velora::Settings::Settings;
};

}  // namespace Settings

// The configuration of the outside SDKs. These records hold secrets: keep them in memory only.
namespace Applications::Settings {

struct Adjust : RemoteSettings<Adjust> {
  static constexpr const char* method = "adjust";
  struct Data {
    std::string token;
    VELORA_FIELDS(token)
  };
};

struct Admob : RemoteSettings<Admob> {
  static constexpr const char* method = "admob";
  struct Data {
    std::string id;
    VELORA_FIELDS(id)
  };
};

struct Facebook : RemoteSettings<Facebook> {
  static constexpr const char* method = "facebook";
  struct Data {
    std::string id, token;
    VELORA_FIELDS(id, token)
  };
};

struct Firebase : RemoteSettings<Firebase> {
  static constexpr const char* method = "firebase";
  struct Data {
    std::string id;
    VELORA_FIELDS(id)
  };
};

struct GameAnalytics : RemoteSettings<GameAnalytics> {
  static constexpr const char* method = "gameanalytics";
  struct Data {
    std::string gamekey, secretkey;
    VELORA_FIELDS(gamekey, secretkey)
  };
};

struct Ironsource : RemoteSettings<Ironsource> {
  static constexpr const char* method = "ironsource";
};

struct Tornaven : RemoteSettings<Tornaven> {
  static constexpr const char* method = "tornaven";
};

struct Tulvex : RemoteSettings<Tulvex> {
  static constexpr const char* method = "tulvex";
  struct Data {
    std::string key, secret, promo;
    bool enableNotifications = false;
    VELORA_FIELDS(key, secret, promo, enableNotifications)
  };
};

}  // namespace Applications::Settings
}  // namespace Velora::Packages::Api
