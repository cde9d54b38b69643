/*
 * Answers each prompt request with a log line and false, through one shared manager created on
 * first use.
 */
#include "PromptManager.h"

#include <glog/logging.h>

namespace Zantro::PromptHub {

std::shared_ptr<PromptManager> PromptManager::Shared()
{
    static const auto manager = std::make_shared<PromptManager>();
    return manager;
}

bool PromptManager::Exec(const QString& id)
{
    LOG(INFO) << "Prompt requested: " << id.toStdString();
    return false;
}

} // namespace Zantro::PromptHub
