/*
 * Checks that scrolling a Ravelist or a ListViewEx costs the same, and keeps as many cells, for a
 * million items as for a hundred. A Maker builds either list and returns its Scroller, which a
 * Sweep then drives to and fro. The Ratios time those frames, while the Figures count cells.
 */
#include "support/lists.h"

#include "bench/support/ratio.h"

namespace pyrrin::bench {
namespace {

using namespace engine;

// At two items per line this makes 50 lines, enough to hold the 30 that a Sweep covers.
constexpr int FEW = 100;
constexpr int MANY = 1'000'000;
constexpr test::ListShape GRID{.perLine = 2, .spacing = 10};

// Sweeps to and fro over the same 30 lines, in the middle of the data.
class Sweep {
public:
    explicit Sweep(Scroller& scroll) : scroll_(scroll) {
        scroll.decelerationRate = 1;
        scroll.SetVerticalNormalizedPosition(0.5f);
        // A whole cycle of 120 frames ends at the phase and place where it began, so the swept
        // lines have been visited before anything is measured.
        Run(2 * FRAMES_EACH_WAY);
    }

    // A body runs several times in one world, where an earlier list would scroll on.
    ~Sweep() { scroll_.Owner().Parent()->DestroyNow(); }

    void Run(int frames) {
        for (int i = 0; i < frames; ++i) {
            // Set again before each step, so the speed does not depend on what the list made of
            // it. Frames 0 to 59 divide to 0 and go one way, 60 to 119 divide to 1 and go back.
            // The counter lasts between calls, so 120 calls of Run(1) sweep like one Run(120).
            scroll_.velocity.y = frame_++ / FRAMES_EACH_WAY % 2 == 0 ? SPEED : -SPEED;
            test::Step();
        }
    }

    static constexpr int FRAMES_EACH_WAY = 60;

private:
    static constexpr float SPEED = 3300;

    Scroller& scroll_;
    // Starting half-way through a stretch centres the sweep: 30 frames out, 60 back, 30 out again.
    int frame_ = FRAMES_EACH_WAY / 2;
};

Scroller& FilledRavelist(int items) {
    Ravelist& list = test::MakeRavelist(items, GRID);
    list.RefillCells();
    return list;
}

Scroller& FilledListView(int items) {
    ListViewEx& list = test::MakeListView(GRID);
    list.SetData(ValueList::ListOf(test::Numbers(items)));
    return list.RequireComponent<ScrollRect>();
}

using Maker = Scroller& (*)(int items);

Body Scrolling(Maker make, int items) {
    return [=](benchmark::State& state) {
        Sweep sweep(make(items));
        // Timing whole cycles makes each iteration start from the same place.
        for (auto _ : state) sweep.Run(2 * Sweep::FRAMES_EACH_WAY);
    };
}

double MostLiveCells(Maker make, int items) {
    Scroller& scroll = make(items);
    Sweep sweep(scroll);
    int most = 0;
    for (int frame = 0; frame < 2 * Sweep::FRAMES_EACH_WAY; ++frame) {
        sweep.Run(1);
        most = std::max(most, scroll.content->ChildCount());
    }
    return most;
}

std::function<double()> LiveCellRatio(Maker make) {
    // Each call's Sweep destroys its list on return, so the two lists do not exist together. The
    // counts come back as double, so the division keeps its fraction.
    return [=] { return MostLiveCells(make, MANY) / MostLiveCells(make, FEW); };
}

std::function<double()> CellsMade(Maker make) {
    return [=] {
        Scroller& scroll = make(MANY);
        Sweep sweep(scroll);
        const auto cells = [&] { return std::ssize(scroll.Owner().GetComponentsInChildren<Image>(true)); };
        const auto before = cells();
        // Ten full cycles; the figure is the growth in Image components below the list over that
        // time.
        sweep.Run(1200);
        return static_cast<double>(cells() - before);
    };
}

const Ratio ravelist("Ravelist scrolling frame, 1,000,000 items / 100", Scrolling(FilledRavelist, MANY),
                     Scrolling(FilledRavelist, FEW), AtMost(1.2));
const Ratio listView("ListViewEx scrolling frame, 1,000,000 items / 100", Scrolling(FilledListView, MANY),
                     Scrolling(FilledListView, FEW), AtMost(1.2));
const Figure ravelistCells("Ravelist live cells, 1,000,000 items / 100", LiveCellRatio(FilledRavelist), AtMost(1.2));
const Figure listViewCells("ListViewEx live cells, 1,000,000 items / 100", LiveCellRatio(FilledListView), AtMost(1.2));
const Figure ravelistMade("cells a Ravelist makes in steady scrolling", CellsMade(FilledRavelist), AtMost(0));
const Figure listViewMade("cells a ListViewEx makes in steady scrolling", CellsMade(FilledListView), AtMost(0));

}  // namespace
}  // namespace pyrrin::bench
