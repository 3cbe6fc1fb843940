#pragma once

#include <vector>

#include "engine/scene/rect_transform.h"

namespace pyrrin {

class ListViewEx;
class Ravelist;

/// Entrances for the cells of a list, fit to be its entrance animation or cell animator. The list is not scrollable
/// until the last cell's motion ends, whether it completes or is killed; `onStart` and `onFinish` mark the same two
/// moments. Without cells both come at once.
struct ListAnimHandlerCore {
    using Cells = std::vector<engine::Handle<engine::RectTransform>>;

    static void EnterFromRight(ListViewEx& listView, const Cells& tfs);
    static void EnterFromRight(Ravelist& listView, const Cells& tfs);
    static void EnterFromLeft(ListViewEx& listView, const Cells& tfs);
    static void EnterFromLeft(Ravelist& listView, const Cells& tfs);

    /// Does nothing for a list that is not vertical.
    static void EnterFormBottom(ListViewEx& listView, const Cells& tfs);
    static void EnterFormBottom(Ravelist& listView, const Cells& tfs);

    /// The cells pop up one after the other.
    static void LongIntervalScale(ListViewEx& listView, const Cells& tfs);
    static void LongIntervalScale(Ravelist& listView, const Cells& tfs);
    static void ShortIntervalScale(ListViewEx& listView, const Cells& tfs);
    static void ShortIntervalScale(Ravelist& listView, const Cells& tfs);

    /// For the children of any rectangle.
    static void DoEnterFromLeft2(bool vertical, engine::RectTransform& parent, Action onStart, Action onFinish);
    static void EnterFromBottom2(engine::RectTransform& parent, Action onStart, Action onEnd);
};

}  // namespace pyrrin
