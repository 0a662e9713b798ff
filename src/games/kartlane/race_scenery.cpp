/*
 * Updates what the player sees as the race runs: the kart's pose and colour, the road tiles, the
 * camera's height, the minimap and the oil spills. Most of the state lives in the GameManager;
 * only the spills and the last shown place are kept here. Tiles are reused from a fixed pool, with
 * lastTileNum counting through the track plan and poolIndex going round the pool. StepTunnelCamera
 * reads the lastTileNum that RecycleTile advances, and it also decides when the race is over.
 */
#include "src/games/kartlane/race_scenery.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "engine/core/time.h"
#include "engine/math/quaternion.h"
#include "engine/ui/rect_transform.h"
#include "src/games/kartlane/circle_around_target.h"
#include "src/games/kartlane/game_manager.h"
#include "src/games/kartlane/kart_art.h"
#include "src/games/kartlane/look_at_target.h"
#include "src/games/kartlane/panel_moves.h"

namespace ZeltorKorvo::Kartlane {

using engine::Vector3;

void RaceScenery::PoseKart(GameManager& m, float dt) const {
    if (!m.playerKart) return;
    const auto& kart = m.kart;
    engine::Transform* t = m.playerKart->transform();
    Vector3 p = t->localPosition();
    // The yaw comes from the distance still to cover, measured before the move: at x = 0 with
    // targetX = 7.5 it is 22.5 degrees, and it shrinks to zero as the kart arrives.
    const float yaw = (p.x - kart.targetX) * -3.0f;
    // At 1/60 s the kart covers a sixth of the gap. The cap at 1 keeps a long frame from
    // overshooting, and the last 0.01 is snapped so that the easing ends.
    if (std::fabs(p.x - kart.targetX) > 0.01f) p.x += (kart.targetX - p.x) * std::fmin(1.0f, dt * 10.0f);
    else p.x = kart.targetX;
    t->SetLocalPosition(p);
    // A spinning kart turns 720 degrees a second, two full turns; the angle is added to the yaw,
    // so the lane change still shows.
    const float spin = kart.isWrong ? std::fmod(engine::Time::time() * 720.0f, 360.0f) : 0.0f;
    t->SetLocalRotation(engine::Quaternion::Euler(0, yaw + spin, 0));
    if (auto* body = KartArt::BodyOf(m.playerKart.Get())) {
        const engine::Color& c = m.playerColor;
        if (kart.isBoost) {
            // While boosting, the body pulses up to a fifth of the way towards white and back; the
            // plain colour returns as soon as the boost ends.
            const float k = 0.2f * std::fabs(std::sin(engine::Time::time() * 10.0f));
            body->color = engine::Color(c.r + (1 - c.r) * k, c.g + (1 - c.g) * k, c.b + (1 - c.b) * k, 1.0f);
        } else {
            body->color = c;
        }
    }
}

void RaceScenery::StepTiles(GameManager& m) const {
    // Places at most one tile per call. WantsTile must answer false once lastTileNum reaches the
    // end of the plan, because that number is the index into segs on the next line.
    if (!m.track.WantsTile(m.PlayerZ(), m.lastTileNum)) return;
    RecycleTile(m, m.track.segs[static_cast<std::size_t>(m.lastTileNum)], TrackPlan::TileZ(m.lastTileNum));
}

void RaceScenery::RecycleTile(GameManager& m, const Segment& segment, float z) {
    const int size = static_cast<int>(m.tilePool.size());
    // With no pool there is nothing to draw, but the count still advances so that the plan is
    // worked through to its end.
    if (size == 0) {
        ++m.lastTileNum;
        return;
    }
    // The slot to hide is worked out from the old poolIndex, so this has to come before the index
    // moves on.
    const int hide = TrackPlan::SlotToHide(m.poolIndex, size);
    if (hide >= 0 && hide < size) PanelMoves::SetActive(m.tilePool[static_cast<std::size_t>(hide)], false);
    // The index runs in a ring: in a pool of six, slot 5 is followed by slot 0.
    m.poolIndex = m.poolIndex + 1 >= size ? 0 : m.poolIndex + 1;
    auto& tile = m.tilePool[static_cast<std::size_t>(m.poolIndex)];
    if (tile) {
        tile->SetActive(true);
        tile->transform()->SetLocalPosition({0, 0, z});
        // A tunnel takes precedence over the biome. The strings must equal the names of the tile's
        // children, since the loop below shows the matching child and hides the others.
        const char* look = segment.trackType == TrackType::TUNNEL ? "Tunnel"
                           : segment.biome == Biome::SAND     ? "Sand"
                           : segment.biome == Biome::SNOW     ? "Snow"
                                                              : "Grass";
        for (auto* child : tile->transform()->children()) child->gameObject()->SetActive(child->gameObject()->name == look);
    }
    ++m.lastTileNum;
}

void RaceScenery::StepTunnelCamera(GameManager& m, float dt) const {
    const float z = m.PlayerZ();
    const float length = m.track.Length();
    // True once the player is more than one tile length beyond the track's end.
    const bool pastEnd = length > 0.0f && (z - TrackPlan::kTileLength) / length > 1.0f;
    const auto& seg = m.track.segs[static_cast<std::size_t>(m.track.SegmentIndexUnderPlayer(m.lastTileNum))];
    constexpr float kMaxDip = 3.0f;
    if (seg.trackType != TrackType::TUNNEL && !pastEnd) {
        // OnTunnelEntered is called here, in the first frame after the tunnel segment while the
        // camera is rising again. tunnelActive keeps it to one call until the dip is back at zero.
        if (m.cameraDip > 0.0f) {
            m.cameraDip = std::max(0.0f, m.cameraDip - m.kart.speed * dt * 0.2f);
            if (!m.tunnelActive) {
                m.tunnelActive = true;
                ++m.tunnelEvents;
                m.OnTunnelEntered();
            }
        } else {
            m.tunnelActive = false;
        }
    } else {
        // At speed 30 the camera sinks 6 units a second and reaches the limit of 3 in half a
        // second. It sinks past the end of the track too, where the race ends once every segment
        // has had its tile.
        m.cameraDip = std::min(kMaxDip, m.cameraDip + m.kart.speed * dt * 0.2f);
        if (pastEnd && m.lastTileNum >= static_cast<int>(m.track.segs.size()) && !m.isGameOver) m.isGameOver = true;
    }
    if (m.mainCamera) {
        Vector3 p = m.mainCamera->transform()->localPosition();
        // The camera rides behind the player's kart in whichever lane it drives.
        if (m.playerKart) p.x = m.playerKart->transform()->localPosition().x;
        p.y = 7.0f - m.cameraDip;
        m.mainCamera->transform()->SetLocalPosition(p);
    }
}

void RaceScenery::UpdateMinimap(GameManager& m) {
    const int place = m.GetPolePosition();
    // The number is turned into text only when the place changes, which spares building a string
    // on every call.
    if (place != shownPlace_) {
        shownPlace_ = place;
        shownPlaceText_ = std::to_string(place);
    }
    if (m.placeText && m.placeText->text() != shownPlaceText_) m.placeText->SetText(shownPlaceText_);
    for (std::size_t i = 0; i < m.minimapMarkers.size(); ++i) {
        if (!m.minimapMarkers[i]) continue;
        float z = m.PlayerZ();
        if (i > 0) {
            // Marker 0 is the player and marker i belongs to AICars[i - 1]; markers without a kart
            // stay where they are.
            if (i - 1 >= m.AICars.size()) continue;
            z = m.AICars[i - 1]->transform()->position().z;
        }
        // With minimapTop 20 and minimapHeight 200, a quarter of the race gives y = -(20 + 150) =
        // -170. The clamp keeps karts before the start or past the finish on the map.
        const float f = std::clamp(m.track.RacePercent(z), 0.0f, 1.0f);
        // Moved only by whole pixels, so that the canvas is not laid out again every frame.
        const float y = -std::round(m.minimapTop + m.minimapHeight * (1.0f - f));
        if (auto* rt = dynamic_cast<engine::ui::RectTransform*>(m.minimapMarkers[i]->transform())) {
            engine::Vector2 at = rt->anchoredPosition();
            if (at.y == y) continue;
            at.y = y;
            rt->SetAnchoredPosition(at);
        }
    }
}

void RaceScenery::AddSpill(GameManager& m, const Vector3& at) {
    auto* spill = KartArt::OilSpill(m.trackRoot ? m.trackRoot->transform() : nullptr);
    spill->transform()->SetPosition(at);
    // spills_ and spillTimes_ are parallel lists: entry i of one belongs to entry i of the other,
    // so add and remove in both together.
    spills_.emplace_back(spill);
    spillTimes_.push_back(engine::Time::time());
}

void RaceScenery::StepSpills() {
    const float now = engine::Time::time();
    // The index advances only when nothing is erased, because erasing moves the next spill into
    // the same position.
    for (std::size_t i = 0; i < spills_.size();) {
        if (now - spillTimes_[i] >= 5.0f) {
            // The reference may already be empty if the spill was destroyed along with its parent;
            // its entries are still removed.
            if (spills_[i]) engine::Object::Destroy(spills_[i].Get());
            spills_.erase(spills_.begin() + static_cast<std::ptrdiff_t>(i));
            spillTimes_.erase(spillTimes_.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
    }
}

// Each call adds a fresh pair of components to the camera, so call it once per race: one circles
// the player's kart and the other keeps turning the view towards it.
void RaceScenery::VictoryShot(GameManager& m) const {
    if (!m.mainCamera || !m.playerKart) return;
    auto* circle = m.mainCamera->AddComponent<CircleAroundTarget>();
    circle->target = m.playerKart->transform();
    circle->height = 6.0f;
    circle->distance = 14.0f;
    circle->speed = 30.0f;
    circle->angle = 180.0f;
    m.mainCamera->AddComponent<LookAtTarget>()->target = m.playerKart->transform();
}

}  // namespace ZeltorKorvo::Kartlane
