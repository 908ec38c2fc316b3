/*
 * Reads the park's routes from the layout and picks among them. Routes are lists of point names,
 * which ReadRoutes resolves once into positions with a spread, and each walk then draws its own
 * positions from them. A layout with too few routes or points fails while the manager is being
 * built.
 */
#include "world/routes.h"

#include "core/helpers/random_picks.h"
#include "world/scene/layout_entry.h"

namespace orv {

namespace {

std::vector<SingleRoute> ReadRoutes(const LayoutEntry& layout, std::string_view key, size_t leastRoutes,
                                    size_t leastPoints = 2) {
  const LayoutEntry points = layout["points"];
  std::vector<SingleRoute> routes;
  for (const LayoutEntry& names : layout[key].Items(leastRoutes)) {
    SingleRoute& route = routes.emplace_back();
    for (const LayoutEntry& name : names.Items(leastPoints)) {
      // Checked here so that the error points at the wrong name in the route and not at the table
      // of points.
      if (!points.Has(name.Text())) name.Fail(Format("there is no point named \"{}\"", name.Text()));
      // A point is x, y and spread: [4, 2, 0.5] becomes position (4, 2) with range 0.5.
      const std::vector<float> point = points[name.Text()].Numbers(3, 3);
      route.pts.push_back({{point[0], point[1]}, point[2]});
    }
  }
  return routes;
}

}  // namespace

Vec2 CheckPt::GetPos() const {
  // One random number shifts both axes alike: with range 0.5, a draw of 0.2 turns (4, 2) into
  // (4.2, 2.2).
  return position + Vec2(Random().Range(-range, range));
}

std::vector<Vec2> SingleRoute::GetPositions() const {
  std::vector<Vec2> positions;
  for (const CheckPt& point : pts) positions.push_back(point.GetPos());
  return positions;
}

// The least counts guard fixed indexes: kSecondFolkRoute is 2, so allRoutes needs 3 entries. A
// balloon list may hold a single point, because it lists candidates and not a way.
RouteManager::RouteManager(const LayoutEntry& layout)
    : allRoutes(ReadRoutes(layout, "allRoutes", kSecondFolkRoute + 1)),
      offBoardRoutes(ReadRoutes(layout, "offBoardRoutes", 1)),
      recruitRoutes(ReadRoutes(layout, "recruitRoutes", 1)),
      famousRoutes(ReadRoutes(layout, "famousRoutes", 1)),
      balloonRoutes(ReadRoutes(layout, "balloonRoutes", 2, 1)) {
  for (const LayoutEntry& stop : layout["trainPos"].Items(kTrainStops)) trainPos.push_back(stop.Point());
}

// Draws one candidate from each list, in order, so the first list gives the start and the second
// the end of the flight.
SingleRoute RouteManager::GetABalloonRoute() const {
  SingleRoute flight;
  for (const SingleRoute& candidates : balloonRoutes)
    flight.pts.push_back(AllExtension::GetRandom(candidates.pts));
  return flight;
}

const SingleRoute& RouteManager::GetRecruitRoute() const {
  return AllExtension::GetRandom(recruitRoutes);
}

const SingleRoute& RouteManager::GetFamousRoute() const {
  return AllExtension::GetRandom(famousRoutes);
}

}  // namespace orv
