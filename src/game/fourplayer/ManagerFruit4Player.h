// The controller of the four-player picture race ("FourPlayer", and
// "ThreePlayer" with `Treca` set). Dealing: the layout of the next deal is laid
// out on invisible twins of the pieces while the current deal is played, then a
// deal copies it onto the shown pieces and puts the eleven pictures on the
// materials. Play: the count-down, up to four fingers at once, a point for the
// first finger down on a real piece, a point lost for a decoy tapped and
// released, the flight of the real pieces to the scorer, the win at ten points,
// pause, restart and menu. The scene builder creates the objects and wires every
// field; the controller never looks objects up by name while playing.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/ParticleSystem.h"
#include "engine/render/Rendering.h"
#include "engine/scene/Audio.h"
#include "engine/scene/Component.h"
#include "engine/scene/Physics.h"
#include "engine/time/Animation.h"
#include "game/fourplayer/RaceDeal.h"
#include "game/shared/FingerTracker.h"

namespace fourplayer {

class ManagerFruit4Player : public engine::Component {
public:
    static constexpr int kMaxTouches = 20;
    static constexpr int kPointsToWin = 10;

    // ---- dealing ----
    /// Shown pieces: 0 PraviDole, 1 PraviDoleDesno, 2 PraviGore, 3 PraviGoreDesno, then the decoys
    /// LazniGore 0, 1, LazniDole 0, 1, LazniGore 2, LazniDole 2, LazniGore 3, LazniDole 3, LazniGore 4,
    /// LazniDole 4; entry i of SviDeloviNovi is the layout twin of entry i.
    std::array<engine::GameObject*, kPieceCount> SviDelovi{};
    std::array<engine::GameObject*, kPieceCount> SviDeloviNovi{};
    std::array<engine::GameObject*, 5> LazniGore{}, LazniDole{};
    engine::GameObject *PraviGorePom = nullptr, *PraviDolePom = nullptr, *PraviGoreDesnoPom = nullptr,
                       *PraviDoleDesnoPom = nullptr;
    engine::GameObject *PraviGore = nullptr, *PraviDole = nullptr, *PraviGoreDesno = nullptr,
                       *PraviDoleDesno = nullptr;
    engine::GameObject *NevidljiviGore = nullptr, *NevidljiviDole = nullptr;
    /// Slot 10 carries the target, 0 to 9 the decoys.
    std::array<std::shared_ptr<engine::Material>, kPictureCount> Materiali{};
    /// What draws each shown piece (its picture), and the edges and middle lines
    /// that keep a piece inside its quarter and clear of the centre.
    std::array<engine::SpriteRenderer*, kPieceCount> piecePictures{};
    std::vector<engine::Collider*> walls;
    bool Treca = false;

    std::array<std::string, kPictureCount> texture{};
    std::vector<int> lista;
    engine::Vector3 pomeriUDjavola{40, 40, 0};
    float desnaTacka = 0, levaTacka = 0, sirina = 0;
    bool namestioPomocne = false;
    /// Pictures of the current deal, slot by slot (tests and the log read them).
    std::array<GridCell, kPictureCount> pictures{};
    int dealLevel = 3;

    // ---- play ----
    engine::AudioSource *WinerZvuk = nullptr, *PogodioZvuk = nullptr, *PromashioZvuk = nullptr,
                        *DugmeSound = nullptr, *odbrojavanjeSound = nullptr;
    engine::GameObject *PauzaDugme = nullptr, *PauzaDole = nullptr, *PauzaGore = nullptr,
                       *OdbrojavanjeCelo = nullptr;
    engine::Animation *BrojiAnimator = nullptr, *BrojiAnimator2 = nullptr, *BrojiAnimator3 = nullptr,
                      *BrojiAnimator4 = nullptr;
    engine::GameObject *Delovi = nullptr, *ZadnjiDole = nullptr;
    engine::TextLabel *ScoreDole = nullptr, *ScoreDoleDesno = nullptr, *ScoreGore = nullptr,
                      *ScoreGoreDesno = nullptr;
    engine::TextLabel *TekstBrojDole = nullptr, *TekstBrojDoleDesno = nullptr, *TekstBrojGore = nullptr,
                      *TekstBrojGoreDesno = nullptr;
    /// The score squares: 1 BottomRight, 2 TopRight, 3 BottomLeft, 4 TopLeft.
    std::shared_ptr<engine::Material> kockica1, kockica2, kockica3, kockica4;
    engine::ParticleSystem *ParDole = nullptr, *ParGore = nullptr;
    engine::Animation *WinerDole = nullptr, *WinerDoleDesno = nullptr, *WinerGore = nullptr,
                      *WinerGoreDesno = nullptr;
    engine::GameObject *ParticleDoleFireworks = nullptr, *ParticleDoleDesnoFireworks = nullptr,
                       *ParticleGoreFireworks = nullptr, *ParticleGoreDesnoFireworks = nullptr;
    /// The buttons a finger can press ("Dugme..." and the pause button), found by name once.
    std::vector<engine::GameObject*> dugmici;

    float brzinaPogodio = 0.2f, scalePogodio = 0.2f, rotacijaPogodio = 0.2f;
    engine::Vector3 Pozicija;
    engine::Vector3 Scale{3, 3, 1};
    bool PogodioDole = false, PogodioDoleDesno = false, PogodioGore = false, PogodioGoreDesno = false;
    bool pogodioNeko = true;
    bool poceo = false;
    bool pauza = false;
    bool HocuDalje = false;
    int brojPoenaDole = 0, brojPoenaDoleDesno = 0, brojPoenaGore = 0, brojPoenaGoreDesno = 0;
    /// Per finger id: the name under the finger when it went down, and when it lifted.
    std::vector<std::string> rez, rez2;
    shared::FingerTracker fingers;
    std::shared_ptr<engine::Material> save;

    void Start() override;
    void Update() override;
    /// What Escape does: closes or opens the pause panel, or before the count-down ends and
    /// after the win loads "MainScene". The on-screen back button calls it too.
    void Back();

    // Dealing.
    engine::Routine PostaviLazne();
    engine::Routine PostaviVocke();
    void NapuniListu();
    void PostaviTeksture3(int slucaj);
    void PostaviNaMaterijal(int red, int kolona, int materijal);
    void PoredjajNevidljive();
    engine::Routine NamestiDeoLevo1(engine::GameObject* pom, int gore, int dubina);
    engine::Routine NamestiDeoLevo2(engine::GameObject* pom, int gore, int dubina);
    engine::Routine NamestiDeoDesno1(engine::GameObject* pom, int gore, int dubina);
    engine::Routine NamestiDeoDesno2(engine::GameObject* pom, int gore, int dubina);
    void PustiAnimacije(int mod);
    void ZaustaviAnimacije();
    /// The test of a scan cell: no blocker, edge or placed layout piece touches the sphere.
    bool IsFree(engine::Vector3 center, float r) const;
    /// The whole next layout at once, without waiting frames (tests and benchmarks).
    void ArrangeNow();
    /// Places one layout piece with all its retries now; returns the attempts made.
    int PlaceNow(Variant v, engine::GameObject* pom, int gore, int dubina);

    // Play.
    engine::Routine Odbrojavanje();
    engine::Routine VratiBoju(int p);
    engine::Routine PobedioDole();
    engine::Routine PobedioDoleDesno();
    engine::Routine PobedioGore();
    engine::Routine PobedioGoreDesno();
    void AnimateButton2(engine::GameObject* btn, int Onoff);
    void AnimacijaDole();
    void AnimacijaDoleDesno();
    void AnimacijaGore();
    void AnimacijaGoreDesno();
    engine::Routine DrugeReklame();

private:
    enum Seat { BottomLeft, BottomRight, TopLeft, TopRight };
    struct SeatParts {
        int* points;
        engine::TextLabel* score;
        std::shared_ptr<engine::Material> square;
        int squareNumber;
        engine::ParticleSystem* par;
        engine::Vector3 target;
        bool* flying;
        engine::Animation* winnerClip;
        engine::GameObject* fireworks;
    };
    SeatParts SeatOf(Seat i);

    /// The shapes one scan tests against, read once: spheres and upright boxes as plain numbers.
    struct Obstacles {
        struct Sphere {
            engine::Vector3 center;
            float r;
        };
        struct Box {
            engine::Vector3 min, max;
        };
        std::vector<Sphere> spheres;
        std::vector<Box> boxes;
        std::vector<engine::Collider*> others;
        /// The scanned quarter; shapes farther from it than the largest test sphere are left out.
        engine::Vector3 min, max;
        static constexpr float kLargestRadius = 4.0f;
        float DistanceToArea(engine::Vector3 a, engine::Vector3 b) const;
        void Add(engine::Collider* c);
        bool IsFree(engine::Vector3 c, float r) const;
        /// A box over the whole height of the scanned half, nearer than r to the column at x.
        bool ColumnClosed(float x, float r) const;
    };
    template <class F>
    void ForEachObstacle(F&& f) const;
    bool StartLayout();
    engine::GameObject* PrepareStep(const PlacementStep& red);
    engine::Routine NamestiDeo(Variant v, engine::GameObject* pom, int gore, int dubina);
    engine::Routine Launch(Variant v, engine::GameObject* pom, int gore);
    void BackOnEscape();
    void Fly();
    /// Hands the fingers' presses, lifts and cancels to OnPress, OnRelease and the buttons.
    void FollowFingers();
    void OnPress(const std::string& name);
    void OnRelease(const std::string& name, const std::string& released, engine::Vector2 where);
    void Pogodio(Seat i);
    void Promashio(Seat i);
    void FlyTowards(Seat i);
    engine::Routine Pobedio(Seat i);
    void PlaySound(engine::AudioSource* soundSource);

    std::map<std::string, engine::GameObject*> buttonByName;
    /// Each pressed button's own material, so that a release gives every button back its own.
    std::map<engine::GameObject*, std::shared_ptr<engine::Material>> savedMaterials;
    bool flightOver = false;
};

}  // namespace fourplayer
