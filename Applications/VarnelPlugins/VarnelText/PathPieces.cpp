/*
 * Cuts a painter path into groups of subpaths whose widened boxes meet, directly or through other
 * boxes. The path is first taken apart at its move-to elements, then a left-to-right sweep over
 * the boxes joins meeting subpaths in a union-find array. Finally the subpaths are gathered by
 * their root.
 */
#include "PathPieces.h"

#include <algorithm>
#include <numeric>

namespace Zantro::Varnel::VarnelText {

namespace {

// Finds the representative of a group and shortens the chain on the way. With parents {0, 0, 1,
// 2}, a start at 3 relinks 3 to 1, moves to 1 and ends at 0.
int Root(std::vector<int>& parent, int i)
{
    while (parent[std::size_t(i)] != i) {
        parent[std::size_t(i)] = parent[std::size_t(parent[std::size_t(i)])];
        i = parent[std::size_t(i)];
    }
    return i;
}

std::vector<QPainterPath> Subpaths(const QPainterPath& path)
{
    std::vector<QPainterPath> subpaths;
    const int count = path.elementCount();
    for (int i = 0; i < count; ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        switch (e.type) {
        case QPainterPath::MoveToElement:
            subpaths.emplace_back();
            subpaths.back().setFillRule(path.fillRule());
            subpaths.back().moveTo(e);
            break;
        case QPainterPath::LineToElement:
            if (!subpaths.empty())
                subpaths.back().lineTo(e);
            break;
        case QPainterPath::CurveToElement:
            // A curve takes this element and the two data elements after it, so the index must
            // skip both; a curve cut short is left out.
            if (!subpaths.empty() && i + 2 < count)
                subpaths.back().cubicTo(e, path.elementAt(i + 1), path.elementAt(i + 2));
            i += 2;
            break;
        case QPainterPath::CurveToDataElement:
            break;
        }
    }
    return subpaths;
}

} // namespace

std::vector<QPainterPath> SplitIntoDisjointPieces(const QPainterPath& path, double margin)
{
    std::vector<QPainterPath> subpaths = Subpaths(path);
    if (subpaths.size() < 2)
        return {path};
    const int n = int(subpaths.size());
    std::vector<QRectF> boxes;
    boxes.reserve(subpaths.size());
    // Both boxes grow, so a gap of up to twice the margin still joins: with margin 1, boxes ending
    // at 10 and starting at 12 touch at 11.
    for (const QPainterPath& subpath : subpaths)
        boxes.push_back(subpath.controlPointRect().adjusted(-margin, -margin, margin, margin));

    // Sweep from left to right; boxes still open at a box's left edge are the only ones it can meet.
    std::vector<int> order(subpaths.size());
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(),
              [&](int a, int b) { return boxes[std::size_t(a)].left() < boxes[std::size_t(b)].left(); });
    std::vector<int> parent(order.size());
    std::iota(parent.begin(), parent.end(), 0);
    std::vector<int> open;
    for (int i : order) {
        const QRectF& box = boxes[std::size_t(i)];
        open.erase(
            std::remove_if(open.begin(), open.end(), [&](int j) { return boxes[std::size_t(j)].right() < box.left(); }),
            open.end());
        for (int j : open) {
            const QRectF& other = boxes[std::size_t(j)];
            if (other.top() <= box.bottom() && box.top() <= other.bottom())
                parent[std::size_t(Root(parent, i))] = Root(parent, j);
        }
        open.push_back(i);
    }

    // Indexed by root, with -1 for a group that has no piece yet. This is valid only after the
    // sweep, when roots no longer change.
    std::vector<int> pieceOf(subpaths.size(), -1);
    std::vector<QPainterPath> pieces;
    for (int i = 0; i < n; ++i) {
        int& piece = pieceOf[std::size_t(Root(parent, i))];
        if (piece < 0) {
            piece = int(pieces.size());
            pieces.emplace_back();
            pieces.back().setFillRule(path.fillRule());
        }
        pieces[std::size_t(piece)].addPath(subpaths[std::size_t(i)]);
    }
    return pieces;
}

} // namespace Zantro::Varnel::VarnelText
