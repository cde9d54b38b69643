/*
 * A test reader that turns an "items" list into name and count pairs and writes them back in the
 * same shape, so that Fill and Parse can be compared. Deserialize adds to what is already held, so
 * a test that wants just one document's items needs a new reader.
 */
#pragma once

#include <ConfStore/IParserConfigBase.h>

#include <CoreIface/JsonException.h>
#include <PictureUtilInt/ISerializer.h>

#include <string>
#include <utility>
#include <vector>

// Reads what the modules' catalogues hold: a required "items" list of named entries.
class ItemsReader : public Zantro::ConfStore::IParserConfigBase
{
public:
    std::vector<std::pair<std::string, int>> items;
    int calls = 0;

    void Deserialize(const Zantro::PictureUtil::ConstSerializerPtr& node) override
    {
        // Counted before anything can throw, so a failed read counts too.
        ++calls;
        auto list = node->GetCollection("items");
        if (!list)
            throw Zantro::JsonException("Not all required nodes are found in config");
        for (std::size_t i = 0; i < list->GetCount(); ++i) {
            auto item = list->GetItem(i);
            // A missing name or count takes its default, but a count of the wrong type, such as
            // "many", throws; items read before it stay in the list.
            items.emplace_back(item->GetString("name", ""), item->Get("count", 0));
        }
    }

    void Serialize(const Zantro::PictureUtil::SerializerPtr& node) const override
    {
        auto list = node->CreateCollection("items");
        for (const auto& [name, count] : items) {
            auto item = list->AddItem();
            item->SetString("name", name);
            item->Set("count", count);
        }
    }
};
