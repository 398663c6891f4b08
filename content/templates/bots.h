#pragma once

namespace Velora::Content {

// The Bot and BotPVP templates, and the bots' jerseys.
void RegisterBots();

}  // namespace Velora::Content
