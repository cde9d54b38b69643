# A model of a plane turned in space and seen through a pinhole: each point (x, y) read from
# stdin as "x y" is turned about the vertical axis by H degrees, then about the horizontal axis
# by V degrees (both counterclockwise as seen along the axis, y pointing down), and projected
# from a viewing distance of 1024 units. Prints "x y" per point.
import sys

import numpy as np

DISTANCE = 1024.0


def turn(points, degrees, axis):
    a = np.radians(degrees)
    c, s = np.cos(a), np.sin(a)
    if axis == "y":
        m = np.array([[c, 0.0, 0.0], [0.0, 1.0, 0.0], [-s, 0.0, 1.0]])
    else:
        m = np.array([[1.0, 0.0, 0.0], [0.0, c, 0.0], [0.0, -s, 1.0]])
    space = points @ m.T  # (x, y, depth)
    scale = DISTANCE / (DISTANCE + space[:, 2])
    return np.column_stack([space[:, 0] * scale, space[:, 1] * scale, np.zeros(len(points))])


h, v = float(sys.argv[1]), float(sys.argv[2])
flat = np.loadtxt(sys.stdin, ndmin=2)
points = np.column_stack([flat, np.zeros(len(flat))])
for x, y, _ in turn(turn(points, h, "y"), v, "x"):
    print(f"{x:.12f} {y:.12f}")
