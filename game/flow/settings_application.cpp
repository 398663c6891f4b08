/*
 * Raises the change events after an edit; light settings pass themselves along, application
 * settings pass nothing.
 */
#include "game/flow/settings_application.h"

#include "game/flow/events.h"

namespace Velora::Application::Settings {

void LightSettings::OnValidate() const { Events::LightSettingsChanged.Call(this); }

void ApplicationSettings::OnValidate() const { Events::SettingsChanged.Call(); }

}  // namespace Velora::Application::Settings
