/*
 * Round-trips the same text through JsonText and Json, then hands it to Dbase::RestoreProperties,
 * whose result is ignored: there, the search is for crashes and exceptions other than Error.
 */
#include "data/json_text.h"

#include "data/json.h"
#include "round_trip.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace pyrrin;
    const std::string_view text = AsText({data, size});
    fuzz::CheckRoundTrip(text, JsonText::Deserialize<Value>, JsonText::Serialize);
    fuzz::CheckRoundTrip(
        text, [](std::string_view json) { return Json::Parse(json); }, Json::Write);
    try {
        Dbase::RestoreProperties(text);
    } catch (const Error&) {
        // Refusing the input is no fault.
    }
    return 0;
}
