/*
 * Times building a serialized text in memory and reading one back. Writing starts from an empty
 * string in each iteration, while reading prepares one text before the loop and opens it anew each
 * time, so opening counts towards the measured time. Both report entries per second.
 */
#include <PictureUtilInt/SerializerString.h>

#include <benchmark/benchmark.h>

using namespace Zantro::PictureUtil;

namespace {

// A configuration list such as the hotkeys file: one node of four values per entry.
void WriteList(benchmark::State& state)
{
    const auto count = static_cast<int>(state.range(0));
    for (auto _ : state) {
        std::string text;
        {
            // The handles go out of scope before the text is passed on, so whatever they do on
            // release is timed too.
            SerializerPtr root = SerializerString::Create(text);
            SerializerCollectionPtr items = root->CreateChild("config")->CreateCollection("items");
            for (int i = 0; i < count; ++i) {
                SerializerPtr item = items->AddItem();
                item->SetString("action", "ACTION_" + std::to_string(i));
                item->SetString("key", "Ctrl+Shift+" + std::to_string(i));
                item->Set("id", i);
                item->SetBool("enabled", true);
            }
        }
        benchmark::DoNotOptimize(text);
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(WriteList)->Arg(100)->Arg(1000)->Arg(10000);

void ReadList(benchmark::State& state)
{
    const auto count = static_cast<int>(state.range(0));
    std::string text;
    {
        SerializerCollectionPtr items = SerializerString::Create(text)->CreateCollection("items");
        for (int i = 0; i < count; ++i)
            items->AddItem()->SetString("name", "entry " + std::to_string(i));
    }
    for (auto _ : state) {
        // As a const string the text cannot bind to a non-const reference, so each iteration opens
        // the same input.
        ConstSerializerPtr root = SerializerString::Create(std::as_const(text));
        ConstSerializerCollectionPtr items = root->GetCollection("items");
        // Summing the lengths gives each read a used result: 1000 names hold 10*7 + 90*8 + 900*9 =
        // 8890 characters.
        std::size_t total = 0;
        for (std::size_t i = 0; i < items->GetCount(); ++i)
            total += items->GetItem(i)->GetString("name", "").size();
        benchmark::DoNotOptimize(total);
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(ReadList)->Arg(1000)->Arg(10000);

} // namespace
