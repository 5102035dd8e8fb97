// The dealing half of ManagerFruit4Player: laying out the next deal on the
// invisible layout pieces, a frame per piece, and showing a prepared layout with
// its pictures. The shown pieces of the current deal (at z = -3) take no part in
// the overlap tests of the next layout: only the blockers, the edges and the
// layout pieces placed before count.
#include <algorithm>
#include <cmath>

#include "engine/scene/Physics.h"

#include "engine/Engine.h"
#include "engine/math/Random.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/Resources.h"
#include "game/fourplayer/ManagerFruit4Player.h"
#include "game/fourplayer/RaceNames.h"
#include "game/shared/PictureGrid.h"

namespace fourplayer {

namespace {

constexpr float kShownZ = -3.0f;

// Gives each child of `parentObject` a random x within half of `sirina` on either side of the
// middle, a random y between the two limits, and z 0. The children are not tested against each
// other, so blockers may overlap. A null parent draws no numbers.
void Arrange(engine::GameObject* parentObject, float fromY, float toY, float sirina) {
    if (!parentObject)
        return;
    for (const auto& child : parentObject->Children()) {
        float x = engine::Random::Range(-sirina / 2, sirina / 2);
        float y = engine::Random::Range(fromY, toY);
        child->GetTransform().SetPosition({x, y, 0});
    }
}

}  // namespace

namespace {

/// Whether collider `c` counts in a layout's overlap tests.
bool Count(const engine::Collider* c) {
    // Accepts null, so the result of a component lookup can be passed straight in. A disabled
    // collider, or one on an inactive object, is no obstacle.
    return c && c->IsActiveAndEnabled();
}

}  // namespace

// Calls `f` with the counting colliders in a fixed order: walls, children of the two blocker
// groups, then layout pieces. The piece now being placed is among them, so a caller that must not
// test a piece against itself has to filter it out, as PlaceNow does.
template <class F>
void ManagerFruit4Player::ForEachObstacle(F&& f) const {
    for (engine::Collider* z : walls)
        if (Count(z))
            f(z);
    for (engine::GameObject* o : {NevidljiviGore, NevidljiviDole}) {
        if (!o)
            continue;
        for (const auto& child : o->Children())
            if (auto* c = child->GetComponent<engine::Collider>(); Count(c))
                f(c);
    }
    // Pieces still parked are visited too; they stay out of the way by their position, not by a
    // flag.
    for (engine::GameObject* pom : SviDeloviNovi)
        if (pom)
            if (auto* c = pom->GetComponent<engine::Collider>(); Count(c))
                f(c);
}

bool ManagerFruit4Player::IsFree(engine::Vector3 center, float r) const {
    bool isFree = true;
    // Once one obstacle overlaps, the `&&` skips the remaining overlap tests, though the walk
    // itself goes on to the end.
    ForEachObstacle([&](engine::Collider* c) { isFree = isFree && !c->OverlapsSphere(center, r); });
    return isFree;
}

// Gap in the xy plane between the box from low corner `a` to high corner `b` and the scanned area;
// 0 when they meet, and z is ignored. With the area's x from -7.14 to 0 and a point at x = 2 level
// with it, dx = max(2, 0, -9.14) = 2, so the distance is 2.
float ManagerFruit4Player::Obstacles::DistanceToArea(engine::Vector3 a, engine::Vector3 b) const {
    float dx = std::max({a.x - max.x, 0.0f, min.x - b.x});
    float dy = std::max({a.y - max.y, 0.0f, min.y - b.y});
    return std::sqrt(dx * dx + dy * dy);
}

// Copies the collider's shape into plain numbers, so the many cell tests of a scan need few engine
// calls. The copy is a snapshot: obstacles must not move until the scan that uses it has ended.
void ManagerFruit4Player::Obstacles::Add(engine::Collider* c) {
    const engine::Transform& t = c->GetTransform();
    if (auto* sphere = dynamic_cast<engine::SphereCollider*>(c)) {
        engine::Vector3 center = sphere->WorldCenter();
        float r = sphere->WorldRadius();
        // A sphere is passed as a single point, so its own radius joins the limit.
        // `kLargestRadius` must be at least the largest radius Scan draws, 4.0, or an obstacle
        // that could block a cell would be left out.
        if (DistanceToArea(center, center) <= r + kLargestRadius)
            spheres.push_back({center, r});
        return;
    }
    auto* box = dynamic_cast<engine::BoxCollider*>(c);
    engine::Vector3 e = t.LocalEulerAngles();
    // Two corners describe a box only while its sides run along the axes. A turned one falls
    // through to `others`, where the engine tests its real shape.
    if (box && t.WorldRotationZ() == 0 && e.x == 0 && e.y == 0) {
        engine::Vector3 s = t.LossyScale();
        engine::Vector3 center = t.World().MultiplyPoint(box->center);
        engine::Vector3 half{box->size.x * 0.5f * s.x, box->size.y * 0.5f * s.y, box->size.z * 0.5f * s.z};
        if (DistanceToArea(center - half, center + half) <= kLargestRadius)
            boxes.push_back({center - half, center + half});
        return;
    }
    // Kept whatever its distance, since its extent is not worked out here.
    others.push_back(c);
}

// Tells whether a sphere at `c` clears the collected obstacles. Touching counts as blocked: a
// sphere of radius 1 and a test radius of 2.5 give rr = 3.5, and centres exactly 3.5 apart are
// refused.
bool ManagerFruit4Player::Obstacles::IsFree(engine::Vector3 c, float r) const {
    // Boxes first: the edges and the middle turn away most cells at once.
    for (const Box& k : boxes) {
        // On each axis the gap is 0 while the centre lies between the box's faces, so the three
        // gaps together lead to the nearest point of the box. Comparing squares avoids a root per
        // cell.
        float dx = std::max({k.min.x - c.x, 0.0f, c.x - k.max.x});
        float dy = std::max({k.min.y - c.y, 0.0f, c.y - k.max.y});
        float dz = std::max({k.min.z - c.z, 0.0f, c.z - k.max.z});
        if (dx * dx + dy * dy + dz * dz <= r * r)
            return false;
    }
    for (const Sphere& s : spheres) {
        engine::Vector3 d = s.center - c;
        float rr = s.r + r;
        if (d.Dot(d) <= rr * rr)
            return false;
    }
    // These come last, so a cell already refused by a box or sphere costs no engine call.
    for (engine::Collider* o : others)
        if (o->OverlapsSphere(c, r))
            return false;
    return true;
}

// Says true only if one box blocks a whole column. False promises nothing: the cells must still be
// tested one by one.
bool ManagerFruit4Player::Obstacles::ColumnClosed(float x, float r) const {
    for (const Box& k : boxes) {
        // Only a box that covers the full scanned height and crosses z = 0 qualifies. For such a
        // box the y and z gaps in IsFree are 0 for each cell of the column, so the x gap alone
        // decides.
        if (k.min.y > min.y || k.max.y < max.y || k.min.z > 0 || k.max.z < 0)
            continue;
        // For a box from x = 7 to 8 and r = 2.5, the column at x = 5 is closed (gap 2) and the one
        // at x = 4 is not (gap 3).
        if (std::max({k.min.x - x, 0.0f, x - k.max.x}) <= r)
            return true;
    }
    return false;
}

// Scatters the blockers afresh, one group in each half. It has to run before the first piece is
// scanned, because the scans count the blockers where they then stand.
void ManagerFruit4Player::PoredjajNevidljive() {
    Arrange(NevidljiviGore, 0, kHalfHeight, sirina);
    Arrange(NevidljiviDole, -kHalfHeight, 0, sirina);
}

// Looks for a place for `pom` at growing depth and moves it there at once, without waiting a
// frame. Returns the number of scans made, which NamestiDeo turns into frames. From depth 1 that
// is 1 to 8; a start beyond `kMaxDepth` still gets one scan. With a null `pom` the scans and their
// draws run, but nothing moves.
int ManagerFruit4Player::PlaceNow(Variant v, engine::GameObject* pom, int gore, int dubina) {
    // What the scan tests against does not change while one piece looks for its place.
    // Only what can reach the scanned quarter counts: the other half and the parked pieces never do.
    Obstacles obstacles;
    const bool left = v == Variant::Left1 || v == Variant::Left2;
    // The area is the quarter the variant scans: a left variant in the top half gives x from
    // `levaTacka` to 0 and y from 0 to 12.7.
    obstacles.min = {left ? levaTacka : 0, gore == 1 ? 0 : -kHalfHeight, 0};
    obstacles.max = {left ? 0 : desnaTacka, gore == 1 ? kHalfHeight : 0, 0};
    ForEachObstacle([&](engine::Collider* c) {
        // The piece's own collider would otherwise block cells around the spot where it now
        // stands.
        if (!pom || c->GetGameObject() != pom)
            obstacles.Add(c);
    });
    const BoardEdges board{desnaTacka};
    int attempts = 0;
    // Depth affects just the radius range in Scan: up to 3 it draws large pieces, from 4 smaller
    // ones, so a crowded quarter gets easier to fill.
    for (int d = std::max(dubina, 1);; ++d) {
        ++attempts;
        auto spot = Scan(
            v, gore, d, board, [&](engine::Vector3 c, float r) { return obstacles.IsFree(c, r); },
            [&](float x, float r) { return obstacles.ColumnClosed(x, r); });
        if (spot) {
            if (pom) {
                engine::Transform& t = pom->GetTransform();
                t.SetPosition(spot->position);
                t.SetLocalScale({spot->r, spot->r, 1});
                engine::Vector3 angle = t.LocalEulerAngles();
                // The turn is added to the angle the piece already has, so turns build up from one
                // layout to the next.
                t.SetLocalEulerAngles({angle.x, angle.y, angle.z + spot->angle});
            }
            break;
        }
        // After the last attempt the piece stays parked.
        if (d >= kMaxDepth)
            break;
    }
    return attempts;
}

// Every attempt of the scan finishes a frame after the one it started, as a
// retry waits for the attempt it started: k attempts take k frames.
engine::Routine ManagerFruit4Player::NamestiDeo(Variant v, engine::GameObject* pom, int gore, int dubina) {
    // The piece is in its final place before the first wait; the frames that follow only pass
    // time.
    int attempts = PlaceNow(v, pom, gore, dubina);
    for (int i = 0; i < attempts; ++i)
        co_await engine::NextFrame();
}

engine::Routine ManagerFruit4Player::NamestiDeoLevo1(engine::GameObject* pom, int gore, int dubina) {
    return NamestiDeo(Variant::Left1, pom, gore, dubina);
}
engine::Routine ManagerFruit4Player::NamestiDeoLevo2(engine::GameObject* pom, int gore, int dubina) {
    return NamestiDeo(Variant::Left2, pom, gore, dubina);
}
engine::Routine ManagerFruit4Player::NamestiDeoDesno1(engine::GameObject* pom, int gore, int dubina) {
    return NamestiDeo(Variant::Right1, pom, gore, dubina);
}
engine::Routine ManagerFruit4Player::NamestiDeoDesno2(engine::GameObject* pom, int gore, int dubina) {
    return NamestiDeo(Variant::Right2, pom, gore, dubina);
}

// Starts a piece at depth 1 and hands the routine back for the caller to await. Right2 is the
// default branch, so each value yields a routine.
engine::Routine ManagerFruit4Player::Launch(Variant v, engine::GameObject* pom, int gore) {
    switch (v) {
        case Variant::Left1:
            return NamestiDeoLevo1(pom, gore, 1);
        case Variant::Left2:
            return NamestiDeoLevo2(pom, gore, 1);
        case Variant::Right1:
            return NamestiDeoDesno1(pom, gore, 1);
        default:
            return NamestiDeoDesno2(pom, gore, 1);
    }
}

// Common start of both layout routines; returns true for order A, false for order B. Parking comes
// before any scan, so places of the last layout do not block the new one.
bool ManagerFruit4Player::StartLayout() {
    namestioPomocne = false;
    for (engine::GameObject* pom : SviDeloviNovi)
        if (pom)
            pom->GetTransform().SetPosition(pomeriUDjavola);
    PoredjajNevidljive();
    // The integer range leaves out its upper end, so the toss is 0 to 99 and 50 of the 100 values
    // choose order A.
    return engine::Random::Range(0, 100) <= 49;
}

// Gives the layout piece to place, or null when the step is to be skipped. An empty entry in
// `SviDeloviNovi` also comes back as null, so the callers need one check for both.
engine::GameObject* ManagerFruit4Player::PrepareStep(const PlacementStep& red) {
    engine::GameObject* pom = SviDeloviNovi[static_cast<std::size_t>(red.piece)];
    if (!Treca || !red.skipWithoutThird)
        return pom;
    // The top-right quarter has no player: its real piece goes, its decoys stay parked.
    if (red.piece == 3) {
        if (PraviGoreDesno)
            PraviGoreDesno->SetActive(false);
    } else if (pom) {
        // An inactive piece also fails the test in Count, so it blocks no later scan.
        pom->SetActive(false);
    }
    return nullptr;
}

// Awaits each piece before launching the next, so a later scan sees the earlier pieces in place.
// `namestioPomocne` turns true only after the last step, and until then the layout is incomplete.
engine::Routine ManagerFruit4Player::PostaviLazne() {
    const bool redA = StartLayout();
    for (const PlacementStep& red : PlacementOrder())
        if (engine::GameObject* pom = PrepareStep(red))
            co_await Launch(redA ? red.a : red.b, pom, red.gore);
    namestioPomocne = true;
}

// Takes the same steps in the same order as PostaviLazne, but within one call and without waiting
// for frames.
void ManagerFruit4Player::ArrangeNow() {
    const bool redA = StartLayout();
    for (const PlacementStep& red : PlacementOrder())
        if (engine::GameObject* pom = PrepareStep(red))
            PlaceNow(redA ? red.a : red.b, pom, red.gore, 1);
    namestioPomocne = true;
}

void ManagerFruit4Player::NapuniListu() {
    // The namespace is needed: a bare name would find this member, which takes no argument.
    fourplayer::NapuniListu(lista);
}

void ManagerFruit4Player::PostaviNaMaterijal(int red, int kolona, int materijal) {
    if (materijal < 0 || materijal >= kPictureCount)
        return;
    const auto m = static_cast<std::size_t>(materijal);
    // A missing picture is logged once by Resources; the material then shows none.
    std::string put = shared::PictureGrid::Path(red, kolona);
    // A path that does not resolve is stored as an empty string, so the slot does not keep the
    // picture of an earlier deal.
    texture[m] = engine::Resources::ResolveTexture(put).empty() ? "" : put;
    if (Materiali[m])
        Materiali[m]->mainTexture = texture[m];
}

void ManagerFruit4Player::PostaviTeksture3(int slucaj) {
    pictures = fourplayer::PostaviTeksture3(slucaj, lista);
    for (int m = 0; m < kPictureCount; ++m)
        PostaviNaMaterijal(pictures[static_cast<std::size_t>(m)].red,
                           pictures[static_cast<std::size_t>(m)].kolona, m);
}

// Turns the prepared layout into the visible deal, then starts preparing the following one. The
// layout pieces must already stand in their places, since their transforms are copied as they are.
engine::Routine ManagerFruit4Player::PostaviVocke() {
    // Undoes the hiding of the last deal and keeps the pictures off while materials and positions
    // change.
    for (std::size_t i = 0; i < kPieceCount; ++i) {
        if (piecePictures[i])
            piecePictures[i]->SetEnabled(false);
        if (SviDelovi[i])
            SviDelovi[i]->SetActive(true);
    }
    NapuniListu();
    dealLevel = DealLevel({brojPoenaDole, brojPoenaDoleDesno, brojPoenaGore, brojPoenaGoreDesno});
    PostaviTeksture3(dealLevel);
    for (std::size_t i = 0; i < kPieceCount; ++i) {
        if (!SviDelovi[i] || !SviDeloviNovi[i])
            continue;
        const engine::Transform& pom = SviDeloviNovi[i]->GetTransform();
        engine::Transform& piece = SviDelovi[i]->GetTransform();
        engine::Vector3 p = pom.Position();
        // Only x and y come from the layout piece, which lies at z = 0; the shown piece keeps its
        // own depth.
        piece.SetPosition({p.x, p.y, kShownZ});
        piece.SetLocalEulerAngles(pom.LocalEulerAngles());
        piece.SetLocalScale(pom.LocalScale());
    }
    // Scores of 1, 0, 2 and 1 add up to 4, which shows 10 pieces: 0 to 9 get their pictures and 10
    // to 13 are switched off.
    const int total = brojPoenaDole + brojPoenaDoleDesno + brojPoenaGore + brojPoenaGoreDesno;
    const int shown = ShownCount(total);
    for (int i = 0; i < kPieceCount; ++i) {
        const auto k = static_cast<std::size_t>(i);
        if (i < shown) {
            if (piecePictures[k])
                piecePictures[k]->SetEnabled(true);
        } else if (SviDelovi[k]) {
            SviDelovi[k]->SetActive(false);
        }
    }
    PustiAnimacije(engine::Random::Range(0, 13));
    pogodioNeko = false;
    // This must follow the copying above, because StartLayout moves the layout pieces away to
    // their parking place.
    StartCoroutine(PostaviLazne(), "PostaviLazne");
    co_await engine::NextFrame();
}

// Starts the idle animations of pattern `mod`. A missing piece, animation or clip is passed over
// without stopping the rest.
void ManagerFruit4Player::PustiAnimacije(int mod) {
    for (const PieceAnimation& a : AnimationPattern(mod)) {
        engine::GameObject* piece = SviDelovi[static_cast<std::size_t>(a.piece)];
        auto* animation = piece ? piece->GetComponent<engine::Animation>() : nullptr;
        engine::AnimationState* stanje = animation ? animation->State(a.clip) : nullptr;
        // Drawn even for a piece without the clip, so that the draws of a replay stay in step.
        float speed = engine::Random::Range(a.fromSpeed, a.toSpeed);
        if (!stanje)
            continue;
        stanje->wrapMode = a.wrap;
        stanje->speed = speed;
        animation->Play(a.clip);
    }
}

// Stops the animation on each piece that has one, whichever pattern started it.
void ManagerFruit4Player::ZaustaviAnimacije() {
    for (engine::GameObject* piece : SviDelovi)
        if (piece)
            if (auto* animation = piece->GetComponent<engine::Animation>())
                animation->Stop();
}

}  // namespace fourplayer
