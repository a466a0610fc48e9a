/*
 * Checks the points that the array and revealer calculations give, without opening a window.
 * PointsOf turns an array's walk into a list, so the cases compare the order of the points as well
 * as their places.
 */
#include "main/dialogs/arrays.h"

#include <gtest/gtest.h>

namespace quorvane {
namespace {

using Points = std::vector<std::pair<int, int>>;

template <typename Array>
Points PointsOf(const Array& array) {
  Points points;
  array.Visit([&](QPoint point) {
    points.emplace_back(point.x(), point.y());
    return true;
  });
  return points;
}

TEST(Arrays, RectangleGoesColumnByColumn) {
  // Without the flag at the end only the rim is walked, so 3 by 3 gives 8 points. With no spacing,
  // all the points of the fourth case fall together and count once.
  const std::vector<std::pair<RectangularArray, Points>> cases{
      {{{30, 30}, 3, 3, 10, 20},
       {{20, 10}, {20, 30}, {20, 50}, {30, 10}, {30, 50}, {40, 10}, {40, 30}, {40, 50}}},
      {{{30, 30}, 1, 3, 10, 20}, {{30, 10}, {30, 30}, {30, 50}}},
      {{{30, 30}, 2, 1, 3, 0}, {{28, 30}, {31, 30}}},
      {{{30, 30}, 65535, 65535, 0, 0}, {{30, 30}}},
      {{{30, 30}, 0, 1, 1, 1}, {}},
  };
  for (const auto& [array, points] : cases) EXPECT_EQ(PointsOf(array), points);

  // Filled, 5 by 6 gives 30 points; the rim alone gives 2 * 5 + 2 * 6 - 4 = 18.
  EXPECT_EQ(PointsOf(RectangularArray{{500, 500}, 5, 6, 10, 7, true}).size(), 30);
  EXPECT_EQ(PointsOf(RectangularArray{{500, 500}, 5, 6, 10, 7}).size(), 18);
  EXPECT_EQ(PointsOf(RectangularArray{{16384, 16384}, 32001, 32001, 1, 1}).size(), 4 * 32000);
}

TEST(Arrays, EllipseGoesClockwiseFromItsPhase) {
  EXPECT_EQ(PointsOf(PolarArray{{512, 512}, 4, 64, 32, 0}),
            (Points{{576, 512}, {512, 544}, {448, 512}, {512, 480}}));
  // The phase is in degrees and y grows downwards, so 90 starts below the centre.
  EXPECT_EQ(PointsOf(PolarArray{{512, 512}, 3, 100, 100, 90}),
            (Points{{512, 612}, {425, 462}, {599, 462}}));
  EXPECT_EQ(PointsOf(PolarArray{{512, 512}, 0, 100, 100, 0}), Points{});
}

TEST(Arrays, MustStayClearOfEveryBorder) {
  const auto fits = [](QPointF centre) {
    const bool rectangle = RectangularArray{centre, 3, 3, 10, 20}.FitsIn({100, 200});
    EXPECT_EQ((PolarArray{centre, 4, 10, 20, 0}.FitsIn({100, 200})), rectangle);
    return rectangle;
  };
  // Both shapes reach 10 sideways and 20 up and down. A centre at 11, 21 leaves the outermost
  // points at 1, while 10 or 20 would put them on the border.
  EXPECT_TRUE(fits({11, 21}) && fits({89, 179}));
  EXPECT_FALSE(fits({10, 21}) || fits({11, 20}) || fits({90, 179}) || fits({89, 180}));
}

TEST(Arrays, RevealersSpreadEvenlyOrStandAtTheCentre) {
  EXPECT_EQ(RevealerPositions(64), (std::vector{256, 640, 1024, 1408, 1792}));
  EXPECT_EQ(RevealerPositions(96), (std::vector{256, 683, 1110, 1537, 1964, 2391}));
  EXPECT_EQ(RevealerPositions(256).size(), 17);
  // 17 tiles are 544 pixels, and 256 from either border gives 256 and 288. At 16 tiles the two
  // meet in the centre.
  EXPECT_EQ(RevealerPositions(17), (std::vector{256, 288}));
  EXPECT_EQ(RevealerPositions(16), std::vector{256});
  EXPECT_EQ(RevealerPositions(1), std::vector{16});
}

}  // namespace
}  // namespace quorvane
