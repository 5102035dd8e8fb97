# make package: a Debian package of the installed game. Its dependencies are
# Debian's runtime libraries: those the binary links, found by dpkg-shlibdeps,
# and those it opens while running (the sound mixer and libcurl are loaded at
# their first use; the fonts come from fontconfig).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME faceoff)
set(CPACK_PACKAGE_VERSION 1.0.0)
set(CPACK_PACKAGE_VENDOR "Face-Off Math")
set(CPACK_PACKAGE_CONTACT "Face-Off Math <games@faceoffmath.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Face-Off Math and its other games for children and families")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
  "libsdl2-mixer-2.0-0, libcurl4, fonts-dejavu-core, fonts-noto-core, fonts-noto-cjk")
include(CPack)
set(CPACK_STRIP_FILES ON)
