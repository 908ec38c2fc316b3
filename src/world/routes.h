#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace orv {

class LayoutEntry;

// A point of a route. Walkers pass it a little apart from each other, spread along the rising diagonal.
struct CheckPt {
  Vec2 position{0, 0};
  float range = 0;

  // Another point at every call.
  Vec2 GetPos() const;
};

struct SingleRoute {
  std::vector<CheckPt> pts;

  // The points of one walk.
  std::vector<Vec2> GetPositions() const;
};

// The ways that visitors, balloons and the train take.
class RouteManager : public Component {
 public:
  enum TrainStop { kTrainStart, kStation, kTrainExit, kTrainStops };
  // Passers-by keep to these two entries of allRoutes, which lead in through the gate.
  static constexpr int kFirstFolkRoute = 1;
  static constexpr int kSecondFolkRoute = 2;

  explicit RouteManager(const LayoutEntry& layout);

  std::vector<SingleRoute> allRoutes, offBoardRoutes, recruitRoutes, famousRoutes;
  std::vector<SingleRoute> balloonRoutes;  // the candidates for each point of a flight
  std::vector<Vec2> trainPos;

  const std::vector<SingleRoute>& GetAOhManRoutes() const { return allRoutes; }
  const std::vector<SingleRoute>& GetAOhManOffBoardRoutes() const { return offBoardRoutes; }
  SingleRoute GetABalloonRoute() const;
  const SingleRoute& GetRecruitRoute() const;
  const SingleRoute& GetFamousRoute() const;
};

}  // namespace orv
