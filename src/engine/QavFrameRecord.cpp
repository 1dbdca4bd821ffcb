#include "engine/QavFrameRecord.h"

#include <algorithm>

namespace {

// The record whose operations are held back, and the mark their sources carry; one at a time.
QavFrameRecord* holdingRecord = nullptr;
uint64_t holdingMark = 0;
uint64_t lastMark = 0;

bool Meet(const QavRect& a, const QavRect& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

bool MeetsAny(const QavDrawnArea& areas, const QavRect& r) {
    return std::any_of(areas.begin(), areas.end(), [&](const QavRect& a) { return Meet(a, r); });
}

QavSurface& Writable(const QavSurface* surface) { return const_cast<QavSurface&>(*surface); }

QavRect Common(const QavRect& a, const QavRect& b) {
    return QavRect{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
                   std::min(a.bottom, b.bottom)};
}

}  // namespace

void QavSourceChanging(uint64_t mark) {
    if (holdingRecord != nullptr && mark == holdingMark) holdingRecord->Settle();
}

QavFrameRecord::QavFrameRecord(QavSurface& target) : target_(target) { StartHolding(); }

QavFrameRecord::~QavFrameRecord() { EndHolding(); }

void QavFrameRecord::StartHolding() {
    if (holdingRecord != nullptr && holdingRecord != this) holdingRecord->Settle();
    holding_ = true;
    nothingOwed_ = true;
    holdingRecord = this;
    holdingMark = mark_ = ++lastMark;
}

// The held-back operations give their sources back.
void QavFrameRecord::EndHolding() {
    if (!holding_) return;
    holding_ = false;
    if (holdingRecord == this) holdingRecord = nullptr;
    for (const QavDrawOp& op : ops_)
        if (op.kind == QavDrawOp::Kind::Copy) Writable(op.other).Release();
}

void QavFrameRecord::Keep(const QavDrawOp& op, bool same) {
    sameSoFar_ = sameSoFar_ && same;
    ops_.push_back(op);
    nothingOwed_ = false;
    if (op.Writes()) covered_.Add(op.area);
    if (holding_ && op.kind == QavDrawOp::Kind::Copy) {
        QavSurface& source = Writable(op.other);
        source.AddRef();
        source.MarkPending(mark_);
    }
    if (ops_.size() >= kMaxFrameOperations) {
        // Too long a frame to compare: what it owes is drawn, the rest as it comes, and its record is one
        // unknown write over the whole surface, so that the next frame is drawn and shown whole.
        Settle();
        ops_.clear();
        UnknownWrite();
    }
}

bool QavFrameRecord::Compare(const QavDrawOp& op, bool comparable) {
    const size_t at = ops_.size();
    if (comparable && at < last_.size() && last_[at].SameAs(op)) return true;
    if (op.Writes()) differing_.Add(op.area);
    if (at < last_.size() && last_[at].Writes()) differing_.Add(last_[at].area);
    return false;
}

bool QavFrameRecord::Draw(const QavDrawOp& op) {
    const bool pure = op.Pure(target_);
    const bool same = Compare(op, pure);
    if (!pure) Settle();
    bool drawn = true;
    if (!holding_) {
        drawn = QavDraw(op, target_, op.area);
        ++drawnOperations_;
    }
    Keep(op, same);
    return drawn;
}

bool QavFrameRecord::CopyOut(const QavDrawOp& out, const QavDrawOp& copy, QavSurface& written) {
    const size_t at = ops_.size();
    const bool same = Compare(out, true);
    // The pixels read are right as they stand where nothing is owed; and a surface that still holds what the
    // same copy gave it last time, when nothing changed since, needs no copy at all.
    const bool unchanged = same && sameSoFar_ && lastSameAsBefore_ && written.Stamp() == last_[at].stamp;
    QavDrawOp kept = out;
    kept.stamp = written.Stamp();
    if (holding_ && unchanged) {
        Keep(kept, same);
        return true;
    }
    if (holding_ && MeetsAny(Owed(), out.area)) DrawOwed();
    const bool drawn = QavDraw(copy, written, copy.area);
    kept.stamp = written.Stamp();
    Keep(kept, same);
    return drawn;
}

void QavFrameRecord::UnknownWrite() {
    Settle();
    QavDrawOp op;
    op.area = QavRect{0, 0, target_.Width(), target_.Height()};
    Compare(op, false);
    target_.NoteDrawn(op.area);
    Keep(op, false);
}

// The pixels hold the last frame's picture. Drawn up to now, this frame would differ from it where its
// operations differ from the last frame's, and where the last frame's later operations drew over what this
// frame drew so far.
QavDrawnArea QavFrameRecord::Owed() const {
    QavDrawnArea owed = differing_;
    for (size_t i = ops_.size(); i < last_.size(); ++i)
        if (last_[i].Writes())
            for (const QavRect& drawn : covered_) owed.Add(Common(last_[i].area, drawn));
    return owed;
}

void QavFrameRecord::DrawOwed() {
    if (!holding_ || nothingOwed_) return;
    const QavDrawnArea owed = Owed();
    nothingOwed_ = owed.Count() == 0;
    if (nothingOwed_) return;  // the pixels are right as they stand
    // Ends the holding first: a draw below must not come back here through a source's change. The sources
    // are given back once drawn from.
    holding_ = false;
    if (holdingRecord == this) holdingRecord = nullptr;
    for (const QavRect& part : owed)
        for (const QavDrawOp& op : ops_)
            if (op.kind != QavDrawOp::Kind::CopyOut && Meet(op.area, part)) {
                QavDraw(op, target_, part);
                ++drawnOperations_;
            }
    holding_ = true;
    EndHolding();
}

void QavFrameRecord::Settle() {
    DrawOwed();
    EndHolding();
}

void QavFrameRecord::EndFrame() {
    Settle();
    lastSameAsBefore_ = sameSoFar_ && ops_.size() == last_.size();
    drawnLastFrame_ = drawnOperations_;
    std::swap(last_, ops_);
    ops_.clear();
    differing_.Clear();
    covered_.Clear();
    sameSoFar_ = true;
    drawnOperations_ = 0;
    StartHolding();
}
