/*
 * Turns a configuration node into the tour's list of steps. Each entry of "items" is read key by
 * key, position names are folded into bit flags, and a step without its anchor or positions stops
 * the parse with an exception.
 */
#include "DemoConfigParser.h"

#include <VarnelUI/UI/Constants.h>

#include <Interfaces/Position.h>

#include <CoreIface/JsonException.h>
#include <PictureUtilInt/ISerializer.h>

#include <boost/throw_exception.hpp>

#include <QStringList>

namespace Zantro::Varnel {

namespace {

using VarnelUI::Constants;

QString Text(const PictureUtil::ISerializer& node, const std::string& key)
{
    return QString::fromStdString(node.GetString(key, ""));
}

} // namespace

// Splits at the bar, trims the parts and ORs their flags, so the spaces around a bar do not
// matter. Empty text gives 0, which Deserialize takes as a missing position.
std::int32_t DemoConfigParser::PositionsFromString(const QString& text)
{
    std::int32_t flags = 0;
    for (const QString& part : text.split('|', Qt::SkipEmptyParts))
        flags |= std::int32_t(PositionFromString(part.trimmed()));
    return flags;
}

void DemoConfigParser::Deserialize(const boost::intrusive_ptr<const PictureUtil::ISerializer>& node)
{
    items.clear();
    // A null node ends in the same exception as a missing collection; an empty collection passes
    // and leaves no steps.
    const auto steps = node ? node->GetCollection("items") : nullptr;
    if (!steps)
        BOOST_THROW_EXCEPTION(JsonException("Not all required nodes are found in config: items must exist."));
    for (std::size_t i = 0; i < steps->GetCount(); ++i) {
        const auto step = steps->GetItem(i);
        DemoItem item;
        item.highlight = Text(*step, Constants::DEMO_KEY_HIGHLIGHT);
        item.anchorTo = Text(*step, Constants::DEMO_KEY_ANCHOR_TO);
        item.anchorToPosition = PositionsFromString(Text(*step, Constants::DEMO_KEY_ANCHOR_TO_POSITION));
        item.tipPosition = PositionsFromString(Text(*step, Constants::DEMO_KEY_TIP_POSITION));
        item.startClick = Text(*step, Constants::DEMO_KEY_START_CLICK);
        item.finishClick = Text(*step, Constants::DEMO_KEY_FINISH_CLICK);
        item.margins = Text(*step, Constants::DEMO_KEY_MARGINS);
        item.showGif = step->GetBool(Constants::DEMO_KEY_SHOW_GIF, false);
        // The highlight is not checked here. An exception leaves the steps read before this one in
        // the list.
        if (item.anchorTo.isEmpty() || item.anchorToPosition == 0 || item.tipPosition == 0)
            BOOST_THROW_EXCEPTION(JsonException(
                "Not all required nodes are found in config: anchor and all positions must be specified."));
        items.push_back(item);
    }
}

} // namespace Zantro::Varnel
