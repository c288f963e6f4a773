# The tests of this section.
