"""The art kit: one look for the whole game. Recipes start with `from kit.art import *`."""
