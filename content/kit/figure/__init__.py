"""The cast's figures: as skeletons for the game, and posed on a canvas for pictures."""

from .accessories import *
from .clothes import *
from .figure import Figure
from .hair import Hair
from .poses import AT_CHEEK, CLASPED, FOLDED, ON_CHEST, ON_HIP, RELAXED, SPREAD
from .posing import cast_members, draw_bust, draw_figure, find_figure
