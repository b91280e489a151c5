#pragma once

#include <optional>
#include <QAbstractListModel>
#include <QHash>
#include <QList>
#include <QSet>

// How a list of rows becomes another one, by the rows' keys: a few removes,
// moves and inserts, with the runs of rows kept in between. Views keep their
// place and their delegates across such a change; a reset would rebuild them
// and scroll back to the top.
namespace RowChanges {

struct Step {
    enum Kind { Remove, Move, Insert, Keep } kind;
    qsizetype at = 0;     // Remove, Insert, Keep: first row; Move: the row's new place
    qsizetype count = 0;  // Remove, Insert, Keep
    qsizetype from = 0;   // Move: where the row is taken from (below `at`)
    qsizetype target = 0; // Insert, Keep: first row of the target list
};

// The steps, applied in order, that turn `now` into `want` (keys unique in
// each); nothing when more than `limit` removes, moves and inserts are needed.
template <typename Key>
std::optional<QList<Step>> planMiddle(QList<Key> now, const QList<Key>& want, int limit);

// The same; the rows equal at both ends are kept without looking them up, so
// a save into a list of a million rows compares keys but hashes only the few
// rows between.
template <typename Key>
std::optional<QList<Step>> plan(const QList<Key>& now, const QList<Key>& want, int limit)
{
    qsizetype head = 0;
    while (head < now.size() && head < want.size() && now[head] == want[head])
        ++head;
    qsizetype tail = 0;
    while (tail < now.size() - head && tail < want.size() - head && now[now.size() - 1 - tail] == want[want.size() - 1 - tail])
        ++tail;
    std::optional<QList<Step>> middle =
        planMiddle(now.mid(head, now.size() - head - tail), want.mid(head, want.size() - head - tail), limit);
    if (!middle)
        return std::nullopt;
    QList<Step> steps;
    if (head > 0)
        steps << Step{Step::Keep, 0, head, 0, 0};
    for (Step s : *middle) {
        s.at += head;
        s.from += s.kind == Step::Move ? head : 0;
        s.target += head;
        steps << s;
    }
    if (tail > 0)
        steps << Step{Step::Keep, want.size() - tail, tail, 0, want.size() - tail};
    return steps;
}

// The same for two ascending lists (a filter's choice of the same rows):
// one merge of the two finds the runs removed and inserted, with no lookups.
template <typename Key>
std::optional<QList<Step>> planAscending(const QList<Key>& now, const QList<Key>& want, int limit)
{
    QList<Step> removes, steps; // the removes from the end, so earlier positions stay valid
    int changes = 0;
    qsizetype i = 0, j = 0;
    while (i < now.size() || j < want.size()) {
        const qsizetype fromNow = i, fromWant = j;
        if (i < now.size() && j < want.size() && now[i] == want[j]) {
            while (i < now.size() && j < want.size() && now[i] == want[j])
                ++i, ++j;
            steps << Step{Step::Keep, fromWant, j - fromWant, 0, fromWant};
            continue;
        }
        if (++changes > limit)
            return std::nullopt;
        if (j == want.size() || (i < now.size() && now[i] < want[j])) {
            while (i < now.size() && (j == want.size() || now[i] < want[j]))
                ++i;
            removes.prepend(Step{Step::Remove, fromNow, i - fromNow});
        } else {
            while (j < want.size() && (i == now.size() || want[j] < now[i]))
                ++j;
            steps << Step{Step::Insert, fromWant, j - fromWant, 0, fromWant};
        }
    }
    return removes + steps;
}

template <typename Key>
std::optional<QList<Step>> planMiddle(QList<Key> now, const QList<Key>& want, int limit)
{
    QList<Step> steps;
    int changes = 0;
    const QSet<Key> wanted(want.cbegin(), want.cend());
    for (qsizetype end = now.size(); end > 0;) { // from the end, so earlier positions stay valid
        if (wanted.contains(now[end - 1])) {
            --end;
            continue;
        }
        qsizetype first = end - 1;
        while (first > 0 && !wanted.contains(now[first - 1]))
            --first;
        if (++changes > limit)
            return std::nullopt;
        steps << Step{Step::Remove, first, end - first};
        now.remove(first, end - first);
        end = first;
    }
    const QSet<Key> kept(now.cbegin(), now.cend());
    for (qsizetype i = 0; i < want.size();) {
        qsizetype run = 0;
        while (i + run < want.size() && i + run < now.size() && now[i + run] == want[i + run])
            ++run;
        if (run > 0) {
            steps << Step{Step::Keep, i, run, 0, i};
            i += run;
            continue;
        }
        if (++changes > limit)
            return std::nullopt;
        if (kept.contains(want[i])) {
            const qsizetype from = now.indexOf(want[i], i + 1);
            steps << Step{Step::Move, i, 1, from};
            now.move(from, i);
            continue; // the moved row is kept next round
        }
        while (i + run < want.size() && !kept.contains(want[i + run]))
            ++run;
        steps << Step{Step::Insert, i, run, 0, i};
        now.insert(i, run, Key());
        for (qsizetype k = 0; k < run; ++k)
            now[i + k] = want[i + k];
        i += run;
    }
    return steps;
}

} // namespace RowChanges

// A list model whose rows are replaced by row changes rather than by a reset
// (see RowChanges), unless so many rows change that a reset costs less.
class RowChangingModel : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;

    // The interface's language changed: the views read the `roles` that hold
    // translated texts again, in every row.
    void retranslateRoles(const QList<int>& roles)
    {
        if (rowCount() > 0)
            emit dataChanged(index(0), index(rowCount() - 1), roles);
    }

protected:
    // Past this many removes, moves and inserts, one reset is cheaper for the views.
    static constexpr int maxSteps = 100;

    // Turns `rows` into `target`: `keyOf` names a row, `same` tells whether a
    // row shows the same (if not, dataChanged). `positionalRoles` depend on a
    // row's place (shading, section), so they change from the first moved row on.
    template <typename Row, typename KeyOf, typename Same>
    void changeRows(QList<Row>& rows, QList<Row> target, KeyOf keyOf, Same same, const QList<int>& positionalRoles = {})
    {
        using Key = std::decay_t<decltype(keyOf(rows.first()))>;
        std::optional<QList<RowChanges::Step>> steps;
        if (!rows.isEmpty() && !target.isEmpty()) {
            QList<Key> now, want;
            now.reserve(rows.size());
            want.reserve(target.size());
            for (const Row& r : rows)
                now << keyOf(r);
            for (const Row& r : target)
                want << keyOf(r);
            steps = RowChanges::plan(std::move(now), want, maxSteps);
        }
        applySteps(rows, std::move(target), steps, same, positionalRoles);
    }

    // Another choice of the same rows, both ascending row numbers: a kept
    // row shows the same, and a filter that keeps every row changes nothing.
    void changeAscendingRows(QList<qsizetype>& rows, QList<qsizetype> target)
    {
        if (rows == target)
            return;
        std::optional<QList<RowChanges::Step>> steps;
        if (!rows.isEmpty() && !target.isEmpty())
            steps = RowChanges::planAscending(rows, target, maxSteps);
        applySteps(rows, std::move(target), steps, [](qsizetype, qsizetype) { return true; });
    }

private:
    // `steps` applied to `rows` (a reset when there are none).
    template <typename Row, typename Same>
    void applySteps(QList<Row>& rows, QList<Row> target, const std::optional<QList<RowChanges::Step>>& steps, Same same,
                    const QList<int>& positionalRoles = {})
    {
        if (!steps) {
            beginResetModel();
            rows = std::move(target);
            endResetModel();
            return;
        }
        qsizetype firstMoved = -1;
        const auto moved = [&](qsizetype at) { firstMoved = firstMoved < 0 ? at : std::min(firstMoved, at); };
        for (const RowChanges::Step& s : *steps) {
            switch (s.kind) {
            case RowChanges::Step::Remove:
                beginRemoveRows({}, int(s.at), int(s.at + s.count - 1));
                rows.remove(s.at, s.count);
                endRemoveRows();
                moved(s.at);
                break;
            case RowChanges::Step::Move:
                beginMoveRows({}, int(s.from), int(s.from), {}, int(s.at));
                rows.move(s.from, s.at);
                endMoveRows();
                moved(s.at);
                break;
            case RowChanges::Step::Insert:
                beginInsertRows({}, int(s.at), int(s.at + s.count - 1));
                rows.insert(s.at, s.count, target[s.target]);
                for (qsizetype k = 1; k < s.count; ++k)
                    rows[s.at + k] = target[s.target + k];
                endInsertRows();
                moved(s.at);
                break;
            case RowChanges::Step::Keep:
                for (qsizetype k = 0; k < s.count; ++k) {
                    Row& row = rows[s.at + k];
                    if (!same(row, target[s.target + k])) {
                        row = target[s.target + k];
                        emit dataChanged(index(int(s.at + k)), index(int(s.at + k)));
                    } else {
                        row = target[s.target + k]; // the same view of it, but from the new list
                    }
                }
                break;
            }
        }
        if (firstMoved >= 0 && firstMoved < rows.size() && !positionalRoles.isEmpty())
            emit dataChanged(index(int(firstMoved)), index(int(rows.size() - 1)), positionalRoles);
    }
};
