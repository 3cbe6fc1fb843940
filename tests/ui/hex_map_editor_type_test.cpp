/*
 * Checks that codes find their own strings and descriptions, and that a code before or past a
 * table gives nullopt, not a neighbouring entry.
 */
#include "ui/map/hex_map_editor_type.h"

#include <gtest/gtest.h>

namespace pyrrin {
namespace {

TEST(HexMapCodes, TablesLineUpWithTheCodesAndEndWithThem) {
    EXPECT_EQ(JiuyouTileEditorType::GetString(0), "");
    EXPECT_EQ(JiuyouTileEditorType::GetString(14), "once");
    EXPECT_EQ(JiuyouTileEditorType::GetDesc(JiuyouTileEditorType::Help), "龙脉援助");
    EXPECT_EQ(JiuyouTileEditorType::GetDesc(15), std::nullopt);
    EXPECT_EQ(JiuyouLandEditorType::GetString(-1), std::nullopt);
}

}  // namespace
}  // namespace pyrrin
